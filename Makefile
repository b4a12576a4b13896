# Two commands do everything on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, prepares the data and starts Vocarelle
#   make test   installs what is missing, builds and runs every test headless

BUILD ?= build
JOBS ?= $(shell nproc)
CONFIG_DIR ?= $(HOME)/.config/vocarelle
RESOURCES ?= $(CURDIR)/$(BUILD)/resources

.PHONY: all deps configure build run data test test-asan fuzz bench format format-check install-check package \
        screenshots clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOCARELLE_WERROR=ON

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

data: build
	$(BUILD)/bin/vocarelle-setup --config "$(CONFIG_DIR)" --resources "$(RESOURCES)"

run: data
	$(BUILD)/bin/vocarelle --config "$(CONFIG_DIR)" --resources "$(RESOURCES)"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, built apart in build-asan/.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The libFuzzer targets, built apart with clang in build-fuzz/, each run FUZZ_SECONDS on seeds taken from
# data/. A finding stops the run and leaves its input in build-fuzz/findings/.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	./benchmarks/run.sh $(BUILD)

format: configure
	cmake --build $(BUILD) --target format

format-check: configure
	cmake --build $(BUILD) --target format-check

# Installs into a temporary prefix and checks the installed program, its desktop entry, AppStream file,
# icons, man pages and resource tree.
install-check: build
	./scripts/check-install.sh $(BUILD)

# The screenshots of the README and the AppStream file, docs/screenshots/*.png, made again from the
# games (under Xvfb, on the whole generated tree).
screenshots: build
	./scripts/docs-screenshots.sh $(BUILD)

# The Debian package, in $(BUILD)/.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

#pragma once

// Uniform random source in [0, 1), seeded once at start-up. Tests replace it by a scripted sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Next value, 0 <= value < 1.
    virtual double Rnd() = 0;
    // Seeds the production generator from the clock; the scripted source ignores it.
    virtual void seedFromClock() = 0;

    // Int(Rnd × n) + 1: a whole number from 1 to n.
    int draw(int n);
};

class SystemRandom final : public RandomSource
{
public:
    SystemRandom();
    double Rnd() override;
    void seedFromClock() override;

private:
    unsigned long long m_state;
};

#pragma once

#include "core/Random.h"

#include <QList>

// Random source of the tests: replays the values given, then a fixed value.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<double> values = {}, double then = 0.0)
        : m_values(std::move(values))
        , m_then(then)
    {
    }
    double Rnd() override
    {
        ++drawn;
        return m_values.isEmpty() ? m_then : m_values.takeFirst();
    }
    void seedFromClock() override { seeded = true; }
    void push(double v) { m_values << v; }
    // The value that makes Int(Rnd × n) + 1 equal k.
    static double forDraw(int k, int n) { return (k - 1 + 0.5) / n; }

    int drawn {0};
    bool seeded {false};

private:
    QList<double> m_values;
    double m_then;
};

#pragma once

#include "users/Statistiques.h"

#include <QWidget>

class QChartView;

// A learner's progress over his past sessions: the result and the minutes of each session, each with its
// trend line. Drawn from the records given; nothing is stored.
class CourbeProgres : public QWidget
{
    Q_OBJECT
public:
    explicit CourbeProgres(QWidget* parent = nullptr);

    void setSessions(const QList<EnregistrementSession>& sessions, const QString& nomUtilisateur);
    int sessionCount() const { return m_count; }

private:
    QChartView* m_view {nullptr};
    int m_count {0};
};

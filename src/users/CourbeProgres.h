#pragma once

#include "users/Statistiques.h"

#include <QColor>
#include <QWidget>

// A learner's progress over his past sessions: the result and the minutes of each session, each with its
// trend line, the results on a scale of 0 to 100 at the left and the minutes at the right. Past a few
// hundred sessions, a point stands for a day's sessions, a week's or a few weeks' (their mean result and
// their minutes together), with the dates below. Drawn from the points given; nothing is stored.
class CourbeProgres : public QWidget
{
    Q_OBJECT
public:
    explicit CourbeProgres(QWidget* parent = nullptr);

    void setProgression(const Progression& progression, const QString& nomUtilisateur);
    void setSessions(const QList<EnregistrementSession>& sessions, const QString& nomUtilisateur)
    {
        setProgression(ProgressionDesSessions(sessions), nomUtilisateur);
    }
    int sessionCount() const { return m_sessions; }
    int pointCount() const { return int(m_x.size()); }
    QString titre() const { return m_titre; }
    // The top of the minutes scale and the step of its marks: round numbers above the longest session
    // (10 minutes at least).
    double minutesMax() const { return m_minutesMax; }
    double pasMinutes() const { return m_pasMinutes; }

    QSize sizeHint() const override { return {520, 320}; }
    QSize minimumSizeHint() const override { return {260, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Serie
    {
        QString nom;
        QColor couleur;
        bool tendance;
        bool aDroite; // on the minutes scale
    };

    // The text under a mark of the horizontal scale at `x`.
    QString marque(double x) const;

    QString m_titre;
    int m_sessions {0};
    int m_joursParPoint {0};
    QList<double> m_x;
    QList<double> m_resultats;
    QList<double> m_minutes;
    double m_minutesMax {10};
    double m_pasMinutes {2};
};

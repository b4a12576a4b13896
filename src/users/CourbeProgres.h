#pragma once

#include "users/Statistiques.h"

#include <QColor>
#include <QWidget>

// A learner's progress over his past sessions, as two small plots one above the other over the same
// dates: the result of each session (0 to 100 %) and its minutes, each with its trend line; the last
// session is marked on both with its figures. Past a few hundred sessions, a point stands for a day's
// sessions, a week's or a few weeks' (their mean result and their minutes together). Sessions without a
// date are placed by their rank. Drawn from the points given; nothing is stored.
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
    // Whether the horizontal scale is of dates (else of session ranks), and the texts under its marks.
    bool parDate() const { return m_parDate; }
    QStringList marquesHorizontales() const;
    // The two plots, and where point i is drawn in each; the marked point (the last), -1 when none, and
    // what its mark says ("Cette session" and its figures).
    QRect zoneResultats() const { return disposition().resultats; }
    QRect zoneMinutes() const { return disposition().minutes; }
    QPointF pointResultat(int i) const;
    QPointF pointMinutes(int i) const;
    int pointMarque() const { return int(m_x.size()) - 1; }
    QString texteMarque() const;

    QSize sizeHint() const override { return {520, 320}; }
    QSize minimumSizeHint() const override { return {260, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Disposition
    {
        int hautTitre {0};
        int yLegende {0};
        int parRangee {0};
        QRect resultats;
        QRect minutes;
    };
    Disposition disposition() const;
    // The horizontal scale: its ends and its marks.
    double xMin() const;
    double xMax() const;
    QList<double> marques(int largeurZone) const;
    QString texteMarque(double x) const;
    double px(double x, const QRect& zone) const;

    QString m_titre;
    int m_sessions {0};
    int m_joursParPoint {0};
    bool m_parDate {false};
    bool m_presente {false};
    QList<double> m_x; // the rank of each point, or its day
    QList<double> m_resultats;
    QList<double> m_minutes;
    double m_minutesMax {10};
    double m_pasMinutes {2};
};

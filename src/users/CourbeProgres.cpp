#include "users/CourbeProgres.h"

#include "ui/PlainText.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QColor kBleu(0x2e, 0x6d, 0xb4);
const QColor kOrange(0xe0, 0x7b, 0x10);
const QColor kGrille(0xe4, 0xe4, 0xe4);
constexpr int kMarge = 8;
constexpr int kMarque = 4; // length of a mark on an axis
constexpr qsizetype kPlusDePoints = 60; // with a dot each

// A round step (1, 2 or 5 times a power of ten) that cuts 0 … `haut` into at most six parts.
double pasRond(double haut)
{
    const double brut = haut / 6.0;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (double facteur : {1.0, 2.0, 5.0, 10.0}) {
        if (facteur * puissance >= brut)
            return facteur * puissance;
    }
    return 10.0 * puissance;
}

QString nombre(double v)
{
    return QString::number(std::lround(v));
}
} // namespace

CourbeProgres::CourbeProgres(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"CourbeProgres"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setProgression({}, QString());
}

void CourbeProgres::setProgression(const Progression& progression, const QString& nomUtilisateur)
{
    m_sessions = progression.sessions;
    m_joursParPoint = progression.joursParPoint;
    const int jours = m_joursParPoint;
    const QString par = jours == 0 ? QString()
        : jours == 1               ? u", par jour"_s
        : jours == 7               ? u", par semaine"_s
                                   : u", par %1 semaines"_s.arg(jours / 7);
    m_titre = progression.sessions == 0 ? u"Aucune session terminée pour %1"_s.arg(nomUtilisateur)
                                        : u"Progression de %1%2"_s.arg(nomUtilisateur, par);
    m_x.clear();
    m_resultats.clear();
    m_minutes.clear();
    double plusLongue = 10;
    for (const PointProgres& point : progression.points) {
        m_x << point.x;
        m_resultats << std::clamp(point.resultat, 0.0, 100.0);
        m_minutes << std::max(0.0, point.minutes);
        plusLongue = std::max(plusLongue, m_minutes.last());
    }
    m_pasMinutes = pasRond(plusLongue * 1.1);
    m_minutesMax = std::ceil(plusLongue * 1.1 / m_pasMinutes) * m_pasMinutes;
    update();
}

QString CourbeProgres::marque(double x) const
{
    if (m_joursParPoint == 0)
        return QString::number(std::lround(x));
    return QDate::fromJulianDay(qint64(std::llround(x))).toString(u"dd/MM/yy"_s);
}

void CourbeProgres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int ligne = fm.height();

    QFont gras = font();
    gras.setBold(true);
    gras.setPointSizeF(font().pointSizeF() * 1.2);
    p.setFont(gras);
    p.setPen(Qt::black);
    const int hautTitre = QFontMetrics(gras).height();
    // A long name is cut to the plot's width and read whole in the tool tip.
    const QString titre = PlainText::elided(m_titre, QFontMetrics(gras), width() - 2 * kMarge);
    setToolTip(titre == m_titre ? QString() : PlainText::toolTip(m_titre));
    p.drawText(QRect(0, kMarge, width(), hautTitre), Qt::AlignCenter, titre);
    p.setFont(font());

    const QString minutes = m_joursParPoint == 0 ? u"Minutes"_s
        : m_joursParPoint == 1                   ? u"Minutes par jour"_s
                                                 : u"Minutes par semaine"_s;
    const QList<Serie> series {
        {u"Résultat (%)"_s, kBleu, false, false},
        {u"Tendance du résultat"_s, kBleu, true, false},
        {minutes, kOrange, false, true},
        {u"Tendance des minutes"_s, kOrange, true, true},
    };

    // The legend at the bottom, on one row, or on two when the plot is narrow.
    const int echantillon = 24;
    const auto largeurEntree = [&](const Serie& s) {
        return echantillon + 4 + fm.horizontalAdvance(s.nom);
    };
    int largeurLegende = 0;
    for (const Serie& s : series)
        largeurLegende += largeurEntree(s) + 16;
    const int parRangee = largeurLegende - 16 <= width() - 2 * kMarge ? int(series.size()) : 2;
    const int rangees = int(series.size()) / parRangee;
    const int yLegende = height() - kMarge - rangees * ligne;
    for (int r = 0; r < rangees; ++r) {
        const auto debut = series.begin() + r * parRangee;
        int largeur = -16;
        for (auto s = debut; s != debut + parRangee; ++s)
            largeur += largeurEntree(*s) + 16;
        int x = std::max(kMarge, (width() - largeur) / 2);
        const int y = yLegende + r * ligne;
        for (auto s = debut; s != debut + parRangee; ++s) {
            p.setPen(QPen(s->couleur, s->tendance ? 1.5 : 2, s->tendance ? Qt::DashLine : Qt::SolidLine));
            p.drawLine(x, y + ligne / 2, x + echantillon, y + ligne / 2);
            p.setPen(Qt::black);
            p.drawText(QRect(x + echantillon + 4, y, fm.horizontalAdvance(s->nom) + 2, ligne), Qt::AlignVCenter,
                       s->nom);
            x += largeurEntree(*s) + 16;
        }
    }

    // The plot between its two scales and above the sessions.
    const int largeurGauche = fm.horizontalAdvance(u"100"_s) + kMarque + ligne + 6;
    const int largeurDroite = fm.horizontalAdvance(nombre(m_minutesMax)) + kMarque + ligne + 6;
    const QRect zone(kMarge + largeurGauche, kMarge + hautTitre + ligne,
                     width() - 2 * kMarge - largeurGauche - largeurDroite,
                     yLegende - 2 * ligne - kMarque - 8 - (kMarge + hautTitre + ligne));
    if (zone.width() < 20 || zone.height() < 20)
        return;
    // Sessions from 1, or days from the first point's.
    const bool parSession = m_joursParPoint == 0;
    const double xMin = parSession || m_x.isEmpty() ? 1.0 : m_x.first();
    const double xMax = parSession ? std::max(2.0, double(m_x.size()))
                                   : std::max(m_x.isEmpty() ? 2.0 : m_x.last(), xMin + std::max(1, m_joursParPoint));
    const auto px = [&](double x) {
        return zone.left() + (x - xMin) / (xMax - xMin) * zone.width();
    };
    const auto py = [&](double v, double haut) {
        return zone.bottom() - v / haut * zone.height();
    };

    // Marks and grid: the results every 20 %, the minutes at their step, the sessions at most eleven times.
    for (int r = 0; r <= 100; r += 20) {
        const double y = py(r, 100);
        p.setPen(kGrille);
        p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
        p.setPen(Qt::black);
        p.drawLine(QPointF(zone.left() - kMarque, y), QPointF(zone.left(), y));
        p.drawText(QRectF(zone.left() - kMarque - 2 - fm.horizontalAdvance(u"100"_s), y - ligne / 2.0,
                          fm.horizontalAdvance(u"100"_s), ligne),
                   Qt::AlignRight | Qt::AlignVCenter, nombre(r));
    }
    for (double m = 0; m <= m_minutesMax + 1e-9; m += m_pasMinutes) {
        const double y = py(m, m_minutesMax);
        p.drawLine(QPointF(zone.right(), y), QPointF(zone.right() + kMarque, y));
        p.drawText(QRectF(zone.right() + kMarque + 2, y - ligne / 2.0, largeurDroite, ligne),
                   Qt::AlignLeft | Qt::AlignVCenter, nombre(m));
    }
    // The sessions at most eleven times; the dates as many times as they fit.
    const int largeurMarque = parSession ? 60 : fm.horizontalAdvance(u"00/00/00"_s) + 12;
    const int marques = parSession ? 10 : std::max(1, std::min(10, zone.width() / largeurMarque - 1));
    const double pas = parSession ? std::max(1.0, std::ceil((xMax - 1.0) / 10.0)) : (xMax - xMin) / marques;
    for (int k = 0; k <= marques + 1; ++k) {
        const double x = xMin + k * pas;
        if (x > xMax + 1e-9)
            break;
        const double xs = px(x);
        p.setPen(kGrille);
        p.drawLine(QPointF(xs, zone.top()), QPointF(xs, zone.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(xs, zone.bottom()), QPointF(xs, zone.bottom() + kMarque));
        p.drawText(QRectF(xs - largeurMarque / 2.0, zone.bottom() + kMarque, largeurMarque, ligne), Qt::AlignCenter,
                   marque(x));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(zone);
    p.drawText(QRect(zone.left(), zone.bottom() + kMarque + ligne, zone.width(), ligne), Qt::AlignCenter,
               parSession ? u"Session"_s : u"Date"_s);
    const auto titreVertical = [&](double cx, double angle, const QString& texte) {
        p.save();
        p.translate(cx, zone.center().y());
        p.rotate(angle);
        p.drawText(QRect(-zone.height() / 2, -ligne / 2, zone.height(), ligne), Qt::AlignCenter, texte);
        p.restore();
    };
    titreVertical(kMarge + ligne / 2.0, -90, u"Résultat (%)"_s);
    titreVertical(width() - kMarge - ligne / 2.0, 90, u"Minutes"_s);

    // The four lines, inside the plot.
    p.setClipRect(zone.adjusted(-2, -2, 2, 2));
    for (const Serie& s : series) {
        const QList<double>& valeurs = s.aDroite ? m_minutes : m_resultats;
        const double haut = s.aDroite ? m_minutesMax : 100.0;
        if (valeurs.isEmpty())
            continue;
        p.setPen(QPen(s.couleur, s.tendance ? 1.5 : 2, s.tendance ? Qt::DashLine : Qt::SolidLine));
        if (s.tendance) {
            const DroiteTendance d = Tendance(m_x, valeurs);
            const double debut = m_x.first();
            const double fin = m_x.last();
            p.drawLine(QPointF(px(debut), py(d.en(debut), haut)), QPointF(px(fin), py(d.en(fin), haut)));
            continue;
        }
        QPainterPath chemin(QPointF(px(m_x.first()), py(valeurs.first(), haut)));
        for (qsizetype i = 1; i < valeurs.size(); ++i)
            chemin.lineTo(px(m_x[i]), py(valeurs[i], haut));
        p.drawPath(chemin);
        // A dot on each point while they stand apart; a line of hundreds is read as a line.
        if (valeurs.size() > kPlusDePoints)
            continue;
        p.setBrush(s.couleur);
        for (qsizetype i = 0; i < valeurs.size(); ++i)
            p.drawEllipse(QPointF(px(m_x[i]), py(valeurs[i], haut)), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    }
}

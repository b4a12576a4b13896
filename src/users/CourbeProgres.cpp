#include "users/CourbeProgres.h"

#include "ui/PlainText.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QColor kBleu(0x2e, 0x6d, 0xb4);
const QColor kOrange(0xe0, 0x7b, 0x10);
const QColor kGrille(0xe4, 0xe4, 0xe4);
const QColor kMarque(0xc6, 0x28, 0x28); // the last session
constexpr int kMarge = 8;
constexpr int kTrait = 4; // length of a mark on an axis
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

// Steps of the date scale, in days: a day, a few, a week, a few weeks, a season, a year and more.
constexpr std::array kPasJours {1, 2, 3, 7, 14, 28, 56, 91, 182, 364, 728, 1820, 3640};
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
    m_presente = progression.presente;
    const int jours = m_joursParPoint;
    const QString par = jours == 0 ? QString()
        : jours == 1               ? u", par jour"_s
        : jours == 7               ? u", par semaine"_s
                                   : u", par %1 semaines"_s.arg(jours / 7);
    m_titre = progression.points.isEmpty() ? u"Aucune session terminée pour %1"_s.arg(nomUtilisateur)
                                           : u"Progression de %1%2"_s.arg(nomUtilisateur, par);
    // Over the dates when every point has one.
    m_parDate = !progression.points.isEmpty();
    for (const PointProgres& point : progression.points)
        m_parDate = m_parDate && (jours > 0 || point.jour > 0);
    m_x.clear();
    m_resultats.clear();
    m_minutes.clear();
    double plusLongue = 10;
    for (const PointProgres& point : progression.points) {
        // A session filed after a clock was set back is drawn at the date of the one before it.
        const double x = m_parDate && jours == 0 ? point.jour : point.x;
        m_x << (m_x.isEmpty() ? x : std::max(x, m_x.last()));
        m_resultats << std::clamp(point.resultat, 0.0, 100.0);
        m_minutes << std::max(0.0, point.minutes);
        plusLongue = std::max(plusLongue, m_minutes.last());
    }
    m_pasMinutes = pasRond(plusLongue * 1.1);
    m_minutesMax = std::ceil(plusLongue * 1.1 / m_pasMinutes) * m_pasMinutes;
    update();
}

double CourbeProgres::xMin() const
{
    if (!m_parDate)
        return 1.0;
    return std::floor(*std::min_element(m_x.begin(), m_x.end()));
}

double CourbeProgres::xMax() const
{
    if (!m_parDate)
        return std::max(2.0, double(m_x.size()));
    // The last point's day (or days) in full.
    const double fin = std::ceil(*std::max_element(m_x.begin(), m_x.end()) + std::max(0, m_joursParPoint - 1) + 1e-9);
    return std::max(fin, xMin() + 1.0);
}

QList<double> CourbeProgres::marques(int largeurZone) const
{
    QList<double> r;
    const double debut = xMin();
    const double fin = xMax();
    if (!m_parDate) {
        // The sessions at most eleven times.
        const double pas = std::max(1.0, std::ceil((fin - 1.0) / 10.0));
        for (double x = 1.0; x <= fin + 1e-9; x += pas)
            r << x;
        return r;
    }
    // Whole days, as many as their dates fit; weeks and more start on a Monday.
    const int largeurTexte = QFontMetrics(font()).horizontalAdvance(u"00/00/00"_s) + 12;
    const int place = std::max(1, largeurZone / largeurTexte);
    int pas = kPasJours.back();
    for (int p : kPasJours) {
        if ((fin - debut) / p <= place) {
            pas = p;
            break;
        }
    }
    for (double x = std::ceil(debut / pas) * pas; x <= fin + 1e-9; x += pas)
        r << x;
    return r;
}

QString CourbeProgres::texteMarque(double x) const
{
    if (!m_parDate)
        return QString::number(std::lround(x));
    return QDate::fromJulianDay(qint64(std::floor(x + 1e-9))).toString(u"dd/MM/yy"_s);
}

QStringList CourbeProgres::marquesHorizontales() const
{
    QStringList r;
    if (m_x.isEmpty() && m_parDate)
        return r;
    for (double x : marques(zoneMinutes().width()))
        r << texteMarque(x);
    return r;
}

QString CourbeProgres::texteMarque() const
{
    if (m_x.isEmpty())
        return QString();
    const QString quoi
        = m_presente ? (m_joursParPoint == 0 ? u"Cette session"_s : u"Avec cette session"_s) : u"Dernière session"_s;
    return u"%1 : %2 %, %3 min"_s.arg(quoi, nombre(m_resultats.last()), nombre(m_minutes.last()));
}

CourbeProgres::Disposition CourbeProgres::disposition() const
{
    Disposition d;
    const QFontMetrics fm(font());
    const int ligne = fm.height();
    QFont gras = font();
    gras.setBold(true);
    gras.setPointSizeF(font().pointSizeF() * 1.2);
    d.hautTitre = QFontMetrics(gras).height();
    // The legend at the bottom, on one row, or on two when the plot is narrow.
    const int largeurLegende
        = fm.horizontalAdvance(u"Résultat (%)Minutes par semaineTendanceCette session"_s) + 4 * (24 + 4) + 3 * 16;
    d.parRangee = largeurLegende <= width() - 2 * kMarge ? 4 : 2;
    d.yLegende = height() - kMarge - (4 / d.parRangee) * ligne;
    // Two plots of the same size, each under its caption, the dates below the second.
    const int gauche = kMarge + fm.horizontalAdvance(u"100"_s) + kTrait + 4;
    const int droite = kMarge + fm.horizontalAdvance(u"100 %"_s) / 2;
    const int haut = kMarge + d.hautTitre + 4;
    const int bas = d.yLegende - 2 * ligne - kTrait - 4;
    const int hauteur = (bas - haut - 2 * ligne - 6) / 2;
    const int largeur = width() - gauche - droite;
    if (hauteur < 12 || largeur < 20)
        return d;
    d.resultats = QRect(gauche, haut + ligne, largeur, hauteur);
    d.minutes = QRect(gauche, d.resultats.bottom() + 6 + ligne, largeur, hauteur);
    return d;
}

double CourbeProgres::px(double x, const QRect& zone) const
{
    return zone.left() + (x - xMin()) / (xMax() - xMin()) * zone.width();
}

QPointF CourbeProgres::pointResultat(int i) const
{
    const QRect zone = zoneResultats();
    if (i < 0 || i >= m_x.size() || zone.isEmpty())
        return {};
    return {px(m_x[i], zone), zone.bottom() - m_resultats[i] / 100.0 * zone.height()};
}

QPointF CourbeProgres::pointMinutes(int i) const
{
    const QRect zone = zoneMinutes();
    if (i < 0 || i >= m_x.size() || zone.isEmpty())
        return {};
    return {px(m_x[i], zone), zone.bottom() - m_minutes[i] / m_minutesMax * zone.height()};
}

void CourbeProgres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int ligne = fm.height();
    const Disposition d = disposition();

    QFont gras = font();
    gras.setBold(true);
    gras.setPointSizeF(font().pointSizeF() * 1.2);
    p.setFont(gras);
    p.setPen(Qt::black);
    // A long name is cut to the plot's width and read whole in the tool tip.
    const QString titreVu = PlainText::elided(m_titre, QFontMetrics(gras), width() - 2 * kMarge);
    setToolTip(titreVu == m_titre ? QString() : PlainText::toolTip(m_titre));
    p.drawText(QRect(0, kMarge, width(), d.hautTitre), Qt::AlignCenter, titreVu);
    p.setFont(font());

    const QString minutes = m_joursParPoint == 0 ? u"Minutes"_s
        : m_joursParPoint == 1                   ? u"Minutes par jour"_s
                                                 : u"Minutes par semaine"_s;

    // The legend: the two lines, the trends, the mark of the last session.
    struct Entree
    {
        QString nom;
        QColor couleur;
        Qt::PenStyle style;
    };
    const QList<Entree> legende {{u"Résultat (%)"_s, kBleu, Qt::SolidLine},
                                 {minutes, kOrange, Qt::SolidLine},
                                 {u"Tendance"_s, Qt::gray, Qt::DashLine},
                                 {m_presente ? u"Cette session"_s : u"Dernière session"_s, kMarque, Qt::NoPen}};
    const int echantillon = 24;
    const auto largeurEntree = [&](const Entree& e) {
        return echantillon + 4 + fm.horizontalAdvance(e.nom);
    };
    for (int r = 0; r * d.parRangee < legende.size(); ++r) {
        const auto debut = legende.begin() + r * d.parRangee;
        int largeur = -16;
        for (auto e = debut; e != debut + d.parRangee; ++e)
            largeur += largeurEntree(*e) + 16;
        int x = std::max(kMarge, (width() - largeur) / 2);
        const int y = d.yLegende + r * ligne;
        for (auto e = debut; e != debut + d.parRangee; ++e) {
            if (e->style == Qt::NoPen) {
                p.setPen(QPen(e->couleur, 2));
                p.drawEllipse(QPointF(x + echantillon / 2.0, y + ligne / 2.0), 4.5, 4.5);
            } else {
                p.setPen(QPen(e->couleur, e->style == Qt::DashLine ? 1.5 : 2, e->style));
                p.drawLine(x, y + ligne / 2, x + echantillon, y + ligne / 2);
            }
            p.setPen(Qt::black);
            p.drawText(QRect(x + echantillon + 4, y, fm.horizontalAdvance(e->nom) + 2, ligne), Qt::AlignVCenter,
                       e->nom);
            x += largeurEntree(*e) + 16;
        }
    }
    if (d.resultats.isEmpty())
        return;

    // Each plot: its caption, its vertical scale, the grid of the horizontal marks, its box.
    const QList<double> xs = m_x.isEmpty() && m_parDate ? QList<double> {} : marques(d.minutes.width());
    const auto cadre = [&](const QRect& zone, const QString& titre, double haut, double pas) {
        p.setPen(Qt::black);
        p.drawText(QRect(zone.left(), zone.top() - ligne - 1, zone.width(), ligne), Qt::AlignLeft | Qt::AlignBottom,
                   titre);
        // The scale's marks, each written where it does not crowd the one before.
        double dernierEcrit = 1e9;
        for (double v = 0; v <= haut + 1e-9; v += pas) {
            const double y = zone.bottom() - v / haut * zone.height();
            p.setPen(kGrille);
            p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
            p.setPen(Qt::black);
            p.drawLine(QPointF(zone.left() - kTrait, y), QPointF(zone.left(), y));
            const bool dernier = v + pas > haut + 1e-9;
            if (dernierEcrit - y >= ligne || (dernier && dernierEcrit - y >= ligne / 2.0)) {
                p.drawText(QRectF(kMarge, y - ligne / 2.0, zone.left() - kTrait - 2 - kMarge, ligne),
                           Qt::AlignRight | Qt::AlignVCenter, nombre(v));
                dernierEcrit = y;
            }
        }
        for (double x : xs) {
            p.setPen(kGrille);
            p.drawLine(QPointF(px(x, zone), zone.top()), QPointF(px(x, zone), zone.bottom()));
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(zone);
    };
    cadre(d.resultats, u"Résultat (%)"_s, 100.0, 25.0);
    cadre(d.minutes, minutes, m_minutesMax, m_pasMinutes);

    // The dates (or the sessions) under the second plot.
    const int largeurMarque = m_parDate ? fm.horizontalAdvance(u"00/00/00"_s) + 12 : 60;
    for (double x : xs) {
        const double xs2 = px(x, d.minutes);
        p.drawLine(QPointF(xs2, d.minutes.bottom()), QPointF(xs2, d.minutes.bottom() + kTrait));
        p.drawText(QRectF(xs2 - largeurMarque / 2.0, d.minutes.bottom() + kTrait, largeurMarque, ligne),
                   Qt::AlignCenter, texteMarque(x));
    }
    p.drawText(QRect(d.minutes.left(), d.minutes.bottom() + kTrait + ligne, d.minutes.width(), ligne), Qt::AlignCenter,
               m_parDate ? u"Date"_s : u"Session"_s);
    if (m_x.isEmpty())
        return;

    // The lines and their trends, inside each plot.
    const auto trace = [&](const QRect& zone, const QList<double>& valeurs, double haut, const QColor& couleur) {
        p.save();
        p.setClipRect(zone.adjusted(-3, -3, 3, 3));
        const auto py = [&](double v) {
            return zone.bottom() - v / haut * zone.height();
        };
        p.setPen(QPen(couleur, 1.5, Qt::DashLine));
        const DroiteTendance t = Tendance(m_x, valeurs);
        p.drawLine(QPointF(px(m_x.first(), zone), py(t.en(m_x.first()))),
                   QPointF(px(m_x.last(), zone), py(t.en(m_x.last()))));
        p.setPen(QPen(couleur, 2));
        QPainterPath chemin(QPointF(px(m_x.first(), zone), py(valeurs.first())));
        for (qsizetype i = 1; i < valeurs.size(); ++i)
            chemin.lineTo(px(m_x[i], zone), py(valeurs[i]));
        p.drawPath(chemin);
        // A dot on each point while they stand apart; a line of hundreds is read as a line.
        if (valeurs.size() <= kPlusDePoints) {
            p.setBrush(couleur);
            for (qsizetype i = 0; i < valeurs.size(); ++i)
                p.drawEllipse(QPointF(px(m_x[i], zone), py(valeurs[i])), 2.5, 2.5);
            p.setBrush(Qt::NoBrush);
        }
        p.restore();
    };
    trace(d.resultats, m_resultats, 100.0, kBleu);
    trace(d.minutes, m_minutes, m_minutesMax, kOrange);

    // The last session: a ring on both plots, joined by a dotted line, each with its figure beside it.
    const int dernier = pointMarque();
    const QPointF r = pointResultat(dernier);
    const QPointF m = pointMinutes(dernier);
    p.setPen(QPen(kMarque, 1, Qt::DotLine));
    p.drawLine(QPointF(r.x(), d.resultats.top()), QPointF(r.x(), d.minutes.bottom()));
    QFont fort = font();
    fort.setBold(true);
    p.setFont(fort);
    const QFontMetrics fmFort(fort);
    struct Figure
    {
        QPointF centre;
        QRect zone;
        QString texte;
    };
    for (const Figure& f : {Figure {r, d.resultats, u"%1 %"_s.arg(nombre(m_resultats.last()))},
                            Figure {m, d.minutes, u"%1 min"_s.arg(nombre(m_minutes.last()))}}) {
        const QPointF centre = f.centre;
        const QRect zone = f.zone;
        const QString& texte = f.texte;
        p.setPen(QPen(kMarque, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
        // Left of the ring near the right edge, above it unless at the top of its plot.
        const int l = fmFort.horizontalAdvance(texte) + 4;
        const double x = centre.x() + 8 + l > zone.right() ? centre.x() - 8 - l : centre.x() + 8;
        const double y = std::clamp(centre.y() - ligne - 2.0, double(zone.top()), double(zone.bottom() - ligne));
        p.fillRect(QRectF(x, y, l, ligne), QColor(255, 255, 255, 210));
        p.drawText(QRectF(x, y, l, ligne), Qt::AlignCenter, texte);
    }
    p.setFont(font());
}

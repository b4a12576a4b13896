#include "users/CourbeProgres.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

CourbeProgres::CourbeProgres(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"CourbeProgres"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QChartView(this);
    m_view->setObjectName(u"CourbeProgresVue"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(m_view);
    setSessions({}, QString());
}

void CourbeProgres::setSessions(const QList<EnregistrementSession>& sessions, const QString& nomUtilisateur)
{
    m_count = int(sessions.size());
    auto* chart = new QChart;
    chart->setTitle(sessions.isEmpty() ? u"Aucune session terminée pour %1"_s.arg(nomUtilisateur)
                                       : u"Progression de %1"_s.arg(nomUtilisateur));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto* resultats = new QLineSeries;
    resultats->setName(u"Résultat (%)"_s);
    auto* minutes = new QLineSeries;
    minutes->setName(u"Minutes"_s);
    QList<double> r;
    QList<double> m;
    double minutesMax = 10;
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        const double x = double(i + 1);
        resultats->append(x, sessions[i].resultat);
        minutes->append(x, sessions[i].tempspasse);
        r << sessions[i].resultat;
        m << sessions[i].tempspasse;
        minutesMax = std::max(minutesMax, double(sessions[i].tempspasse));
    }
    const QColor bleu(0x2e, 0x6d, 0xb4);
    const QColor orange(0xe0, 0x7b, 0x10);
    resultats->setPen(QPen(bleu, 2));
    minutes->setPen(QPen(orange, 2));

    const auto trend = [&](const QList<double>& values, const QString& name, const QColor& colour) {
        auto* s = new QLineSeries;
        s->setName(name);
        QPen pen(colour, 1.5, Qt::DashLine);
        s->setPen(pen);
        const DroiteTendance d = Tendance(values);
        if (!values.isEmpty()) {
            s->append(1, d.en(1));
            s->append(double(values.size()), d.en(double(values.size())));
        }
        return s;
    };
    auto* tendanceResultats = trend(r, u"Tendance du résultat"_s, bleu);
    auto* tendanceMinutes = trend(m, u"Tendance des minutes"_s, orange);

    for (QLineSeries* s : {resultats, tendanceResultats, minutes, tendanceMinutes})
        chart->addSeries(s);

    auto* axeX = new QValueAxis;
    axeX->setTitleText(u"Session"_s);
    axeX->setLabelFormat(u"%d"_s);
    axeX->setRange(1, std::max<qsizetype>(2, sessions.size()));
    axeX->setTickCount(int(std::min<qsizetype>(11, std::max<qsizetype>(2, sessions.size()))));
    auto* axeResultat = new QValueAxis;
    axeResultat->setTitleText(u"Résultat (%)"_s);
    axeResultat->setRange(0, 100);
    axeResultat->setLabelFormat(u"%d"_s);
    auto* axeMinutes = new QValueAxis;
    axeMinutes->setTitleText(u"Minutes"_s);
    axeMinutes->setRange(0, minutesMax * 1.1);
    axeMinutes->setLabelFormat(u"%d"_s);
    axeMinutes->applyNiceNumbers();
    chart->addAxis(axeX, Qt::AlignBottom);
    chart->addAxis(axeResultat, Qt::AlignLeft);
    chart->addAxis(axeMinutes, Qt::AlignRight);
    for (QLineSeries* s : {resultats, tendanceResultats}) {
        s->attachAxis(axeX);
        s->attachAxis(axeResultat);
    }
    for (QLineSeries* s : {minutes, tendanceMinutes}) {
        s->attachAxis(axeX);
        s->attachAxis(axeMinutes);
    }
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

/*
 * Checks that every numbered resource file of each group exists in that group's session directory
 * and counts the ones that are missing. groups() holds the fixed table, checkedName() builds each
 * expected name from it, and VerificationDesFichiers() walks the groups in order, and the numbers
 * within each group in order. Between two files it runs the event pump, so the splash can repaint
 * and the check can be stopped, and it sends both bar widths. A group with missing files goes to
 * reportMissing(). That switches the group to the installation medium when one is found; otherwise
 * it offers to reinstall, and the whole check ends if setup was started.
 */
#include "store/StartupVerification.h"

#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "store/Locations.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>

using namespace Qt::StringLiterals;

const std::array<StartupVerification::Group, StartupVerification::kGroupCount>& StartupVerification::groups()
{
    static const std::array<Group, kGroupCount> table {{
        {u"Vérification des fichiers sons Chinois", u"CH", u"Wav", 96, u"CH", &Session::RepSonsCH},
        {u"Vérification des fichiers sons Allemand", u"DL", u"Wav", 509, u"DL", &Session::RepSonsDL},
        {u"Vérification des fichiers sons Espagnol", u"ES", u"Wav", 509, u"ES", &Session::RepSonsES},
        {u"Vérification des fichiers sons Français", u"FR", u"Wav", 509, u"FR", &Session::RepSonsFR},
        {u"Vérification des fichiers sons Anglais", u"GB", u"Wav", 509, u"GB", &Session::RepSonsGB},
        {u"Vérification des fichiers caractères Chinois", u"CH", u"Bmp", 509, u"Caracteres", &Session::RepCaracteres},
    }};
    return table;
}

QString StartupVerification::checkedName(int group, int k)
{
    const Group& g = groups()[std::size_t(group - 1)];
    // The number is zero-padded to three digits: group 1, k 7 gives "CH" + "007" + "." + "Wav", so
    // "CH007.Wav". `group` counts from 1, and one is taken off to index the table, so it must be 1
    // … kGroupCount.
    return QString::fromUtf16(g.prefix) + u"%1"_s.arg(k, 3, 10, QChar(u'0')) + u'.' + QString::fromUtf16(g.extension);
}

QString StartupVerification::checkedFile(const Session& session, int group, int k)
{
    return JoinPath(session.*groups()[std::size_t(group - 1)].directory, checkedName(group, k));
}

QString StartupVerification::missingFilesMessage(int missing)
{
    return u"Attention, "_s + QString::number(missing) + u" erreur(s)"_s
        + u" lors du chargement des fichiers. Vous devriez "_s + u"réinstaller le logiciel."_s;
}

// The pump and the program starter get working defaults here; the setters replace them.
StartupVerification::StartupVerification(Session& session, Services& services, Locations& locations, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_locations(locations)
    , m_pump([] { QCoreApplication::processEvents(); })
    , m_startProgram([](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    })
{
}

bool StartupVerification::VerificationDesFichiers()
{
    m_loadingText = u"Chargement et vérification du logiciel"_s;
    Q_EMIT loadingTextChanged(m_loadingText);
    m_overall = kBarStart;
    m_group = 0.0;
    Q_EMIT progressChanged(m_overall, m_group);

    FileLookup& files = m_locations.files();
    for (int g = 1; g <= kGroupCount; ++g) {
        const Group& group = groups()[std::size_t(g - 1)];
        // One past the last number checked, so the loop below covers 1 … dernierVerifie(group).
        const int bound = dernierVerifie(group) + 1;
        m_currentGroup = g;
        m_group = kBarStart;
        m_groupCaption = QString::fromUtf16(group.caption);
        Q_EMIT groupCaptionChanged(m_groupCaption);
        Q_EMIT progressChanged(m_overall, m_group);
        // The folder is read once for the group, when its check starts: a name is then found without
        // going to the disk, with or without the same case.
        const QHash<QString, QString> onDisk = files.names(m_session.*group.directory);
        int missing = 0;
        for (int k = 1; k < bound; ++k) {
            m_currentNumber = k;
            m_pump();
            // Stopping counts as a normal end: true is returned and the groups not yet reached are
            // never checked.
            if (!isTrue(m_session.VerificationContinue))
                return true;
            // Each group owns one sixth of the overall bar, about 833.3 twips. For example, g 2
            // with bound 510 and k 255 gives 833.3 + 833.3 / 510 × 255 = 1250. The group bar
            // starts at 10 and gains 5000 / bound per file, so it ends just under 5010.
            m_overall = kBarFull / kGroupCount * (g - 1) + kBarFull / kGroupCount / bound * k;
            m_group += kBarFull / bound;
            Q_EMIT progressChanged(m_overall, m_group);
            // The expected name is lowered because the folder listing is matched without regard to
            // case.
            if (!onDisk.contains(checkedName(g, k).toLower()))
                ++missing;
        }
        if (missing > 0) {
            bool mustEnd = false;
            // mustEnd turns true only when reportMissing started the setup program; otherwise the
            // next group is checked.
            reportMissing(group, missing, &mustEnd);
            if (mustEnd)
                return false;
        }
    }
    return true;
}

int StartupVerification::dernierVerifie(const Group& group) const
{
    // For example, a corpus ending at 120 caps a group of 509 at 120, while a group of 96 stays at
    // 96. A value of 0 or below keeps each group's own bound.
    return m_dernierTexte > 0 ? std::min(group.last, m_dernierTexte) : group.last;
}

void StartupVerification::reportMissing(const Group& group, int missing, bool* mustEnd)
{
    // When an installation medium is found, the group is switched to it and no message is shown.
    if (ChercheCDRom(m_session, m_locations, m_services.messages)) {
        BasculeSurCDRom(m_session, QString::fromUtf16(group.mediumGroup));
        return;
    }
    const auto answer = m_services.messages.show(missingFilesMessage(missing), QString::fromUtf16(group.caption),
                                                 MessageBoxes::Buttons::YesNo);
    // Answering No leaves mustEnd false, so the check goes on with the next group.
    if (answer == MessageBoxes::Answer::Yes)
        *mustEnd = LanceSetup(m_session, m_locations, m_services.messages, m_startProgram);
}

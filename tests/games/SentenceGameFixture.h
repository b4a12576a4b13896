#pragma once

#include "LetterGameFixture.h"
#include "games/SentenceBoard.h"

#include <QHash>
#include <QVariant>

#include <memory>

// The current record of a sentence-game test: its fields by name ("MFR1", "Image").
struct FixtureRecord
{
    QHash<QString, QVariant> fields;
    SentenceBoard::FieldReader reader()
    {
        return [this](const QString& f) {
            return fields.value(f);
        };
    }
};

// A session for the sentence games: the texts of the three slots (FR, GB, DL unless changed), the
// third language in play when its text is given, key-word codes per slot as "code1|code2|code3".
inline void setUpSentence(Session& s, FixtureRecord& record, const QString& jeu, const QStringList& textes,
                          const QStringList& codes, int longueurMax = 30)
{
    setUpSession(s, jeu);
    s.LongueurMax = qint16(longueurMax);
    s.Langue3Utilise = textes.size() > 2 && !textes[2].isEmpty() ? 1 : 0;
    for (int l = 1; l <= 3; ++l) {
        s.TexteLangue[std::size_t(l)] = l <= textes.size() ? textes[l - 1] : QString();
        s.EtatLangue[std::size_t(l)] = 0;
        s.LangueFinie[std::size_t(l)] = kFalse;
        const QStringList k = l <= codes.size() ? codes[l - 1].split(u'|') : QStringList();
        for (int n = 1; n <= 3; ++n)
            record.fields[u"M"_s + s.langueSlot(l) + QString::number(n)] = n <= k.size() ? k[n - 1] : QString();
    }
}

// A fixed measure of captions: 100 twips a character.
inline qint32 fixedWidth(const QString& caption)
{
    return qint32(100 * caption.size());
}

// The captions of row L as the learner reads them, joined by "|", an empty slot as "_".
inline QString rowText(const SentenceBoard& b, int row)
{
    QStringList mots;
    for (int i = 15 * (row - 1) + 1; i <= 15 * row; ++i) {
        const WordLabel& l = b.MotAff(i);
        if (!l.visible || l.caption.trimmed().isEmpty())
            continue;
        mots << (l.caption == SentenceBoard::kSlot ? u"_"_s : l.caption.trimmed());
    }
    return mots.join(u'|');
}

// The index of the first visible piece showing `caption`, 0 when none.
inline int pieceShowing(const SentenceBoard& b, const QString& caption)
{
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        if (b.MotAffChoix(i).visible && b.MotAffChoix(i).caption == caption)
            return i;
    }
    return 0;
}

// Drags piece i onto label t, as the window does.
inline void dropOn(SentenceBoard& b, int i, int t)
{
    b.MotAffChoix_MouseDown(i, 10, 10);
    b.MotAff_DragOver(t);
    b.MotAff_DragDrop(t);
}

#include "writing/ChineseText.h"

#include "store/Database.h"
#include "text/Pinyin.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

using namespace Qt::StringLiterals;

QString ChineseText::pinyinOf(int index) const
{
    if (index >= 0 && index < syllables.size())
        return syllables[index];
    return pinyin;
}

bool LitTexteChinois(Database& corpus, int num, ChineseText* text)
{
    const QString table = corpus.tableName(u"VKTextes"_s);
    if (table.isEmpty())
        return false;
    QStringList fields;
    for (const QString& name : {u"TCH"_s, u"CHaccent"_s, u"ChCode"_s, u"CHcaracteres"_s, u"Num"_s}) {
        const QString field = corpus.columnName(table, name);
        if (field.isEmpty())
            return false;
        fields << Database::quoted(field);
    }
    QSqlQuery q(corpus.connection());
    q.prepare(u"SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?"_s.arg(fields[0], fields[1], fields[2], fields[3],
                                                                    Database::quoted(table), fields[4]));
    q.addBindValue(num);
    if (!q.exec() || !q.next())
        return false;
    ChineseText t;
    t.num = num;
    const QString letters = q.value(0).toString();
    const QString codes = q.value(1).toString();
    for (uint c : q.value(3).toString().toUcs4()) {
        if (!QChar::isSpace(c))
            t.characters << char32_t(c);
    }
    if (t.characters.isEmpty())
        return false;
    t.pinyin = PinyinMarks::WithMarks(letters, codes);
    t.syllables = PinyinMarks::Syllables(letters, codes, q.value(2).toString().trimmed());
    if (t.syllables.size() != t.characters.size())
        t.syllables.clear();
    if (text)
        *text = std::move(t);
    return true;
}

namespace PinyinMarks {

namespace {
// Every syllable of standard pinyin, without tones.
const QSet<QString>& syllableSet()
{
    static const QSet<QString> set = [] {
        const QString all = u"a ai an ang ao "
                            "ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu "
                            "ca cai can cang cao ce cen ceng cha chai chan chang chao che chen cheng chi chong "
                            "chou chu chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo "
                            "da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du duan "
                            "dui dun duo "
                            "e ei en eng er "
                            "fa fan fang fei fen feng fo fou fu "
                            "ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo "
                            "ha hai han hang hao he hei hen heng hm hng hong hou hu hua huai huan huang hui hun "
                            "huo "
                            "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
                            "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo "
                            "la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou "
                            "lu luan lun luo lü lüe "
                            "m ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu "
                            "n na nai nan nang nao ne nei nen neng ng ni nian niang niao nie nin ning niu nong "
                            "nou nu nuan nuo nü nüe "
                            "o ou "
                            "pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu "
                            "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun "
                            "r ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo "
                            "sa sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi "
                            "shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo "
                            "ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun tuo "
                            "wa wai wan wang wei wen weng wo wu "
                            "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun "
                            "ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun "
                            "za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng "
                            "zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui "
                            "zun zuo"_s;
        const QStringList list = all.split(u' ', Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    }();
    return set;
}

QChar combiningMark(QChar code)
{
    switch (code.unicode()) {
    case u'P':
        return QChar(0x0304);
    case u'D':
        return QChar(0x0301);
    case u'F':
        return QChar(0x030C);
    case u'M':
        return QChar(0x0300);
    default:
        return {};
    }
}

bool isToneCode(QChar c)
{
    return !combiningMark(c).isNull();
}

// A piece of a word fits a syllable: it is one, and it has at most one tone code, on its tone vowel.
bool fits(const QString& letters, const QString& codes)
{
    if (!IsSyllable(letters))
        return false;
    int marked = -1;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (isToneCode(codes[i])) {
            if (marked >= 0)
                return false;
            marked = int(i);
        }
    }
    return marked < 0 || marked == VoyelleTonique(letters);
}
} // namespace

QString WithMarks(const QString& letters, const QString& codes)
{
    QString out;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        out += letters[i];
        if (i < codes.size()) {
            if (const QChar mark = combiningMark(codes[i]); !mark.isNull())
                out += mark;
        }
    }
    return out.normalized(QString::NormalizationForm_C);
}

bool IsSyllable(const QString& syllable)
{
    return syllableSet().contains(syllable.toLower());
}

QStringList Syllables(const QString& letters, const QString& codes, const QString& syllablesPerWord)
{
    const QStringList words = letters.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != syllablesPerWord.size())
        return {};
    QStringList out;
    qsizetype at = 0; // position of the word in `letters` (and `codes`)
    for (qsizetype w = 0; w < words.size(); ++w) {
        at = letters.indexOf(words[w], at);
        const QString word = words[w];
        const QString wordCodes = codes.mid(at, word.size()).leftJustified(word.size(), u' ');
        at += word.size();
        const int count = syllablesPerWord[w].digitValue();
        if (count < 1)
            return {};
        // The first cut, from the longest first syllable down, that gives `count` fitting syllables.
        QStringList cut;
        const std::function<bool(qsizetype, int)> split = [&](qsizetype from, int left) {
            if (left == 0)
                return from == word.size();
            for (qsizetype end = word.size(); end > from; --end) {
                const QString piece = word.mid(from, end - from);
                if (!fits(piece, wordCodes.mid(from, end - from)))
                    continue;
                cut << WithMarks(piece, wordCodes.mid(from, end - from));
                if (split(end, left - 1))
                    return true;
                cut.removeLast();
            }
            return false;
        };
        if (!split(0, count))
            return {};
        out << cut;
    }
    return out;
}

} // namespace PinyinMarks

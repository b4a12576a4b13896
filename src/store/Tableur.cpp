/*
 * Splits spreadsheet text into rows of cells in one pass, using a quoted/unquoted state together
 * with the current cell and row. Each row records the line it starts on. Lines that hold only
 * spaces or separators are dropped.
 */
#include "store/Tableur.h"

using namespace Qt::StringLiterals;

QChar SeparateurTableur(const QString& fileName, const QString& content)
{
    if (fileName.endsWith(u".tsv"_s, Qt::CaseInsensitive))
        return u'\t';
    const QStringView first = QStringView(content).left(content.indexOf(u'\n'));
    // For example, the first line "a;b" gives ';', while "a;b,c" gives ',' because it holds a
    // comma.
    return first.contains(u';') && !first.contains(u',') ? QChar(u';') : QChar(u',');
}

Tableur DecoupeTableur(const QString& content, QChar separator)
{
    Tableur t;
    LigneTableur row;
    QString cell;
    bool quoted = false; // inside a quoted cell
    bool rowHasText = false;
    int line = 1;
    row.line = 1;
    const auto endCell = [&] {
        row.cells << cell;
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        if (rowHasText)
            t.rows << row;
        row = LigneTableur {};
        rowHasText = false;
    };
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside a quoted cell stands for one literal quote; a single
                // quote closes the cell.
                if (i + 1 < content.size() && content[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Newlines inside quotes still advance the line count, so the next row gets its
                // true line number; this row keeps its starting line.
                if (c == u'\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only if nothing but spaces came before it in the cell, and
        // those spaces are dropped. A quote after other text stays part of the cell.
        if (c == u'"' && cell.trimmed().isEmpty()) {
            cell.clear();
            quoted = true;
            rowHasText = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\n') {
            // For CRLF line ends, the trailing '\r' is dropped.
            if (cell.endsWith(u'\r'))
                cell.chop(1);
            endRow();
            ++line;
            row.line = line;
        } else {
            cell += c;
            if (!c.isSpace())
                rowHasText = true;
        }
    }
    // For a quote that is never closed, the rows finished so far are kept, the open row is
    // dropped, and faultLine gives the line where that row starts.
    if (quoted) {
        t.faultLine = row.line;
        return t;
    }
    if (cell.endsWith(u'\r'))
        cell.chop(1);
    endRow();
    return t;
}

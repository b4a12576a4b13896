#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet saved as text (CSV or TSV), cut into rows of cells. Cells may be quoted ("…", a quote
// inside written twice), as spreadsheet programs write them; a quoted cell may run over several lines.
// Each row keeps the line of the file it starts on, for the reports.
struct LigneTableur
{
    int line {0};
    QStringList cells;
};

struct Tableur
{
    QList<LigneTableur> rows;
    int faultLine {0}; // the line of a quote never closed; 0 when the text is well formed
};

// The separator of a file: a tab for a .tsv file; for a .csv file a semicolon when its first line has
// one and no comma (spreadsheets set up for French write semicolons), else a comma.
QChar SeparateurTableur(const QString& fileName, const QString& content);

// Cuts `content` into rows. Blank lines are no rows.
Tableur DecoupeTableur(const QString& content, QChar separator);

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// One labelled picture of every picture of a built resource tree, to look them over at a glance:
// the interface pictures at their own size (the marble backgrounds reduced), a sample of the
// character pictures and every image of the picture game, each with its file name.
namespace ContactSheet {

struct Result
{
    QImage sheet;
    QStringList missing; // pictures that should be in the tree and are not, or cannot be read
};

// `characterSample` character pictures are taken at even steps through the corpus, the neutral one
// first.
Result compose(const QString& root, int characterSample = 24);

} // namespace ContactSheet

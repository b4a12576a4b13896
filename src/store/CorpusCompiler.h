#pragma once

#include "store/CorpusSource.h"

#include <QString>

// Builds the corpus database VKData.mdb from the parsed source texts: table VKTextes with the texts in
// the five languages, the key words, the tone codes, the pictures, and the view Recherche. The file is
// written aside and renamed at the end, so a failed build leaves the previous database in place.
bool CompileCorpus(const QList<CorpusText>& texts, const QString& path, QString* error = nullptr);
// Bumped when the database is laid out differently, so that a tree compiled before is compiled again.
// 2: CHpinyin, the pinyin as written in the sources, with its tone digits ("wan3an1").
inline constexpr int kCorpusSchemaVersion = 2;

// Reads, validates and compiles a source directory. Every fault is listed in `report`; nothing is
// written while there is one.
bool CompileRepertoireCorpus(const QString& sourceDir, const QString& path, QStringList* report);

#pragma once

#include "core/FileLookup.h"
#include "games/OuEstLeMot.h"

// Game 8, "Image". The text's picture stands in place of row 1 (the picture shows key word
// `MotImage`, the record's field Image); rows 2 and 3 show the text in the learned languages. A click
// on a word of that key word colours its words in the row blue and solves the row (a right answer); a
// click on any other word counts a mistake; a row once solved takes no more clicks. Row 1 counts as
// solved from the start. Only texts with a picture are drawn, and a text whose pictured key word is not
// in play in every row is not played. The hover colouring is that of "Où est le Mot".
class JeuImage final : public OuEstLeMot
{
    Q_OBJECT
public:
    using OuEstLeMot::OuEstLeMot;

    int numero() const override { return kImage; }
    void Affiche() override;
    void Revele(int slot) override { DecouvreImage(slot); }
    bool texteJouable() const override { return m_jouable; }

    void ImageAffiche();
    void MotAff_Click(int t) override;
    // Flag right click and the controller's reveal at level 0: row L's pictured words coloured, nothing
    // counted.
    void DecouvreImage(int slot);

    int MotImage() const { return m_motImage; }
    // The picture file found for the text, empty when it is missing (nothing is shown then).
    QString image() const { return m_image; }
    // The picture `ImageImage`, from the top left of the grid panel `TableauFra`.
    const BoardPanel& ImageImage() const { return m_imageImage; }
    // The file of the picture of text `num`: RepImages + "/Img" + num on three digits + ".BMP".
    static QString FichierImage(const Session& session, int num);

private:
    bool rowSolved(int row) const;

    FileLookup m_files;
    BoardPanel m_imageImage;
    QString m_image;
    int m_motImage {0};
    bool m_jouable {true};
};

#pragma once

#include "text/Caracteres.h"
#include "ui/TwipScale.h"

#include <QPixmap>
#include <QWidget>

class FileLookup;

// The character picture `Caligraphie` with, on its left, the strip `MarqueCaractereFra` where a mark
// stands beside the characters of each key word. It shows the picture file and marks it is given;
// until a picture is loaded it shows a blank sheet with a faint grid of twelve character places.
class CharacterPicture : public QWidget
{
    Q_OBJECT
public:
    // Width of the mark strip, in twips.
    static constexpr double kStripTwips = 70.0;

    explicit CharacterPicture(QWidget* parent = nullptr);

    // Size of the picture in twips (the strip is added on its left).
    void setGeometryTwips(const TwipScale& scale, double width, double height);
    void setMarksVisible(bool visible);
    // A non-empty file replaces the picture; an empty one, or a file that cannot be read, keeps it.
    void showCharacters(const CaractereAffichage& affichage);

    bool marksVisible() const { return m_marksVisible; }
    const CaractereAffichage& affichage() const { return m_affichage; }
    QString pictureFile() const { return m_file; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TwipScale m_scale;
    QPixmap m_picture;
    QString m_file;
    CaractereAffichage m_affichage;
    bool m_marksVisible {true};
};

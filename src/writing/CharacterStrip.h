#pragma once

#include <QList>
#include <QWidget>

// A row of Chinese characters, one cell each, that the learner clicks to write one of them: the text's
// characters in the view and writing windows. A character without stroke data is greyed and does not
// answer; the chosen one is framed.
class CharacterStrip : public QWidget
{
    Q_OBJECT
public:
    explicit CharacterStrip(QWidget* parent = nullptr);

    // The characters, and for each whether it can be written.
    void setCharacters(const QList<char32_t>& characters, const QList<bool>& writable);
    void setCurrent(int index);
    int current() const { return m_current; }
    qsizetype count() const { return m_characters.size(); }
    // The cell of character `index`, in the widget's pixels.
    QRect cell(int index) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void characterClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int cellSide() const;

    QList<char32_t> m_characters;
    QList<bool> m_writable;
    int m_current {-1};
};

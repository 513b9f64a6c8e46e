#pragma once
// Containers. Controls made with a Frame or a PictureBox as their parent are
// placed in its coordinates (its top left corner is 0, 0), are hidden with it
// and are disabled with it.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QPixmap>
#include <QWidget>

namespace orvella::forms {

// What the two containers share: a background colour, a border that can be
// taken away, and Click.
class Panel : public QWidget, public Control {
    Q_OBJECT
public:
    void setBorderStyle(bool border);
    bool hasBorder() const { return border_; }

    Evento<> onClick;

protected:
    Panel(QWidget* parent, const QString& name, const Twips& where);
    void copyPanelFrom(const Panel& other);
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool border_ = true;
};

// A panel with an optional caption ("&&" shows one "&") on its etched border.
class Frame : public Panel {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const Twips& where = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void copyFrom(const Frame& other);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

// A panel with an optional picture drawn at its top left corner, with a
// sunken border unless told otherwise.
class PictureBox : public Panel {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, const Twips& where = {});

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    void copyFrom(const PictureBox& other);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};

} // namespace orvella::forms

#pragma once
// Containers. Controls made with a Frame or a PictureBox as their parent are
// placed in its coordinates (its top left corner is 0, 0), are hidden with it
// and are disabled with it.

#include "platform/forms/control.h"

#include <QPixmap>
#include <QWidget>

namespace orvella::forms {

// A panel with an optional caption ("&&" shows one "&") on its etched border.
class Frame : public QWidget, public Control {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const Twips& where = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // With the etched border (the default) or none.
    void setBorderStyle(bool border);
    void copyFrom(const Frame& other);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
    bool border_ = true;
};

// A panel with a background colour and an optional picture drawn at its top
// left corner, with a sunken border unless told otherwise.
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, const Twips& where = {});

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    void setBorderStyle(bool border);
    void copyFrom(const PictureBox& other);

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    bool border_ = true;
};

} // namespace orvella::forms

#pragma once
// A label: a caption ("&&" shows one "&"), transparent until it is given a
// background colour, with alignment, word wrap and an optional border.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QLabel>

namespace orvella::forms {

class Label : public QLabel, public Control {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const Twips& where = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Opaque with this colour.
    void setBackColor(quint32 vbColor) override;
    void setTransparent();
    void setBorderStyle(bool fixedSingle);
    void copyFrom(const Label& other);

    Evento<> onClick;
    Evento<> onDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString caption_;
};

} // namespace orvella::forms

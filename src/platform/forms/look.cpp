/*
 * Gives the application one fixed style, palette and set of font names. prepareLook installs them
 * once, and vbFont turns a name and a size in points into a font sized in pixels; both register
 * the font substitutions first. The installed style then answers Qt's drawing calls, copying text
 * box panels from a cache of pixmaps and reading the password character from the widget. The
 * once-only flags and the cache have no lock, so calls belong on the GUI thread.
 */
#include "platform/forms/look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <QtMath>
#include <map>
#include <memory>
#include <tuple>

namespace orvella::forms {

namespace {

void registerSubstitutions() {
    // Substitutions are global to the process, so one registration serves all later fonts.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    // Qt goes through the list in order when the named family is not installed.
    for (const char* name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
                             "Trebuchet MS", "Arial Black", "Segoe UI"})
        QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

// The password box shows the character its screen chose (property
// "passwordCharacter" of the box), "*" by default.
//
// A text box's panel (its white field and rounded, shaded frame) is drawn once
// for each size, state and palette and then copied: the box repaints on every
// key, and the antialiased frame cost more than the rest of its paint.
class LookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Other elements go straight to Fusion, and so does an empty rectangle, from which no
        // pixmap could be made.
        if (element != PE_PanelLineEdit || !option || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Physical pixels for each logical one: at 1.5 a box of 100 by 20 gets a pixmap of 150 by
        // 30, which is still drawn as 100 by 20.
        const qreal scala = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // A palette's cacheKey changes when the palette is modified, so a recoloured box does not
        // get its old panel back.
        const Chiave chiave{option->rect.size(), int(option->state), option->direction,
                            option->palette.cacheKey(), scala};
        auto trovato = pannelli_.find(chiave);
        if (trovato == pannelli_.end()) {
            // Panels of sizes and palettes no longer in use would pile up, so a full cache is
            // emptied whole. No iterator is lost by it: trovato is end() here and is set again by
            // emplace.
            if (pannelli_.size() >= 256)
                pannelli_.clear();
            QPixmap pannello(option->rect.size() * scala);
            pannello.setDevicePixelRatio(scala);
            // A new pixmap holds undefined pixels; the clear ones left outside the rounded corners
            // let the background show.
            pannello.fill(Qt::transparent);
            {
                // The inner block ends this painter before the pixmap is copied into the map.
                QPainter p(&pannello);
                std::unique_ptr<QStyleOption> copia;
                // A plain QStyleOption copy would drop the frame's own fields, such as its line
                // width, which the base style reads.
                if (const auto* cornice = qstyleoption_cast<const QStyleOptionFrame*>(option))
                    copia = std::make_unique<QStyleOptionFrame>(*cornice);
                else
                    copia = std::make_unique<QStyleOption>(*option);
                // The panel is drawn from the pixmap's corner; the box's real position comes back
                // in drawPixmap below.
                copia->rect = QRect(QPoint(), option->rect.size());
                QProxyStyle::drawPrimitive(element, copia.get(), &p, widget);
            }
            trovato = pannelli_.emplace(chiave, pannello).first;
        }
        painter->drawPixmap(option->rect.topLeft(), trovato->second);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // TextBox::setPasswordChar keeps the character's code in this property as an int, and
        // removes the property for a box without one.
        if (hint == SH_LineEdit_PasswordCharacter) {
            const QVariant c = widget ? widget->property("passwordCharacter") : QVariant();
            return c.isValid() ? c.toInt() : '*';
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    struct Chiave {
        QSize dimensione;
        int stato;
        Qt::LayoutDirection verso;
        qint64 tavolozza;
        qreal scala;
        // QSize has no "<" of its own, so width and height are compared one after the other.
        bool operator<(const Chiave& o) const {
            return std::make_tuple(dimensione.width(), dimensione.height(), stato, verso, tavolozza,
                                   scala) < std::make_tuple(o.dimensione.width(),
                                                            o.dimensione.height(), o.stato, o.verso,
                                                            o.tavolozza, o.scala);
        }
    };
    // Mutable because drawPrimitive is const in QStyle, yet has to add panels.
    mutable std::map<Chiave, QPixmap> pannelli_;
};

QPalette fixedPalette() {
    QPalette p;
    const QColor face(0xF0, 0xF0, 0xF0), grey(0x6D, 0x6D, 0x6D);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // setColor without a group writes all the groups, so the disabled greys have to come after the
    // colours above or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

} // namespace

QFont vbFont(const QString& name, double points, bool bold, bool italic, bool underline,
             bool strikeOut) {
    registerSubstitutions();
    QFont f(name);
    // 8.25 points give 8.25 * 96 / 72 = 11 pixels. The lower bound is there because Qt refuses a
    // pixel size of zero or less.
    f.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    f.setBold(bold || name.contains(QLatin1String("Black"), Qt::CaseInsensitive));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

void prepareLook() {
    static bool done = false;
    // A call made before the application object exists leaves done unset, so a later call still
    // does the work.
    if (done || !qApp)
        return;
    done = true;
    registerSubstitutions();
    // The application takes ownership of the style, and the proxy takes ownership of the Fusion
    // style inside it.
    QApplication::setStyle(new LookStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(fixedPalette());
    // Windows' own default for controls: MS Sans Serif 8.25 points.
    QApplication::setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

} // namespace orvella::forms

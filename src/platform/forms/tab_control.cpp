/*
 * Keeps a list of tabs, paints their strip and shows the chosen tab's page. The pages lie on top
 * of one another and cover the strip as well, so a press on a tab reaches the page first, which
 * hands it to clickAt. From there setTab swaps the visible page and raises onClick. Painting and
 * clicking both place the tabs with tabRect, so what is seen and what answers agree.
 */
#include "platform/forms/tab_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvella::forms {

// A page lets the control draw the tabs through it and passes their clicks on.
class TabPage : public QWidget {
public:
    TabPage(TabControl* owner) : QWidget(owner), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The page starts at the control's own corner, so its coordinates need no mapping.
        if (e->button() == Qt::LeftButton && e->position().y() < owner_->stripHeight())
            owner_->clickAt(e->position().toPoint());
        QWidget::mousePressEvent(e);
    }

private:
    TabControl* owner_;
};

TabControl::TabControl(QWidget* parent, const QString& name, const Twips& where)
    : QWidget(parent), Control(this, name, where) {
    // Only the control fills its background; the pages do not by default, which is why the strip
    // shows through them.
    setAutoFillBackground(true);
}

QWidget* TabControl::addTab(const QString& caption) {
    auto* page = new TabPage(this);
    // The number is the count before the append, so it starts at 0 and equals the tab's index.
    page->setObjectName(QStringLiteral("%1_page%2").arg(objectName()).arg(pages_.size()));
    page->setGeometry(rect());
    pages_.append({caption, true, true, page});
    // The first tab becomes the chosen one without raising onClick.
    if (current_ < 0)
        current_ = 0;
    page->setVisible(current_ == int(pages_.size()) - 1);
    update();
    return page;
}

QWidget* TabControl::page(int tab) const {
    return tab >= 0 && tab < pages_.size() ? pages_[tab].page : nullptr;
}

QString TabControl::tabCaption(int tab) const {
    return tab >= 0 && tab < pages_.size() ? pages_[tab].caption : QString();
}

void TabControl::setTabCaption(int tab, const QString& caption) {
    if (tab < 0 || tab >= pages_.size())
        return;
    pages_[tab].caption = caption;
    update();
}

void TabControl::setTabEnabled(int tab, bool enabled) {
    if (tab < 0 || tab >= pages_.size())
        return;
    pages_[tab].enabled = enabled;
    // Disabling the page disables the controls on it. The tab stays chosen if it was, and setTab
    // can still choose it; only clicks pass it by.
    pages_[tab].page->setEnabled(enabled);
    update();
}

void TabControl::setTabVisible(int tab, bool visible) {
    if (tab < 0 || tab >= pages_.size() || pages_[tab].visible == visible)
        return;
    pages_[tab].visible = visible;
    if (!visible && tab == current_) {
        // The tab is already marked hidden, so the search cannot find it again. The switch goes
        // through setTab and raises onClick as a click would.
        for (int i = 0; i < pages_.size(); ++i)
            if (pages_[i].visible) {
                setTab(i);
                break;
            }
    }
    update();
}

bool TabControl::isTabVisible(int tab) const {
    return tab >= 0 && tab < pages_.size() && pages_[tab].visible;
}

void TabControl::setTab(int tab) {
    // Choosing the current tab again is no change, so it raises nothing.
    if (tab < 0 || tab >= pages_.size() || tab == current_ || !pages_[tab].visible)
        return;
    const int previous = current_;
    current_ = tab;
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i].page->setVisible(i == current_);
    update();
    // Raised last, so the handler finds tab() and the pages already switched, and may itself
    // choose another tab.
    if (onClick)
        onClick(previous);
}

void TabControl::setTabsPerRow(int n) {
    // perRow_ is a divisor in stripHeight and tabRect, so it must not be 0.
    perRow_ = qMax(1, n);
    update();
}

void TabControl::setTabHeight(int twips) {
    tabHeight_ = qMax(0, twips);
    update();
}

int TabControl::stripHeight() const {
    // Rounds up: 7 tabs at 3 to a row give (7 + 2) / 3 = 3 rows. Without tabs one row is kept.
    const int rows = pages_.isEmpty() ? 1 : (int(pages_.size()) + perRow_ - 1) / perRow_;
    // A tab height of 0 means a height taken from the font.
    const int h = tabHeight_ > 0 ? twips(tabHeight_) : fontMetrics().height() + 10;
    return rows * h;
}

QRect TabControl::tabRect(int tab) const {
    // The strip keeps the rows of all the tabs; the shown ones fill it in order.
    const int rows = (int(pages_.size()) + perRow_ - 1) / perRow_;
    const int h = stripHeight() / qMax(1, rows);
    const int w = width() / perRow_;
    int place = 0;
    // Counts the shown tabs before this one. With 3 to a row and tab 1 hidden, tab 4 has place 3:
    // second row, first column. The index must not exceed the number of tabs.
    for (int i = 0; i < tab; ++i)
        if (pages_[i].visible)
            ++place;
    return QRect((place % perRow_) * w, (place / perRow_) * h, w, h);
}

void TabControl::clickAt(const QPoint& pos) {
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_[i].visible && pages_[i].enabled && tabRect(i).contains(pos)) {
            setTab(i);
            // The search stops here because the onClick handler may have changed the tabs.
            return;
        }
}

void TabControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Hidden pages are resized too, so they have the right size when they are shown.
    for (const Tab& t : pages_)
        t.page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const int strip = stripHeight();
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(QRect(0, strip, width() - 1, height() - strip - 1));
    for (int i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].visible)
            continue;
        // A resting tab starts 2 pixels lower. The chosen one takes them back and reaches 1 pixel
        // further down, covering the frame line under the bottom row so that tab and page look
        // joined; the frame must therefore be drawn first.
        QRect r = tabRect(i).adjusted(0, 2, -1, 0);
        const bool chosen = i == current_;
        if (chosen)
            r.adjust(0, -2, 0, 1);
        p.fillRect(r,
                   chosen ? pal.color(QPalette::Window) : pal.color(QPalette::Window).darker(108));
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // The caption turns grey when either its tab or the whole control is disabled.
        p.setPen(pal.color(pages_[i].enabled && isEnabled() ? QPalette::Active : QPalette::Disabled,
                           QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, shownCaption(pages_[i].caption));
    }
}

} // namespace orvella::forms

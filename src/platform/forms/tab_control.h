#pragma once
// The tab control: a row (or rows) of tabs with captions ("&&" shows one "&")
// above pages. Each tab's page is a container covering the whole control, so
// the controls on it are placed in the control's own coordinates, below the
// tabs, as the screens give them. Only the chosen tab's page is shown.
// Click comes when another tab is chosen, with the tab shown before.
// A hidden tab (setTabVisible) leaves the strip, the tabs after it moving up
// to fill its place; when the chosen tab is hidden, the first shown one is
// chosen instead.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QWidget>

namespace orvella::forms {

class TabControl : public QWidget, public Control {
    Q_OBJECT
public:
    TabControl(QWidget* parent, const QString& name, const Twips& where = {});

    // A new tab; returns its page, the parent for the tab's controls.
    QWidget* addTab(const QString& caption);
    QWidget* page(int tab) const;
    int tabs() const { return int(pages_.size()); }
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    void setTabEnabled(int tab, bool enabled);
    void setTabVisible(int tab, bool visible);
    bool isTabVisible(int tab) const;
    // The chosen tab.
    int tab() const { return current_; }
    void setTab(int tab);
    void setTabsPerRow(int n);
    void setTabHeight(int twips);
    // Where a shown tab stands in the strip, in the control's pixels.
    QRect tabRect(int tab) const;

    Evento<int> onClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TabPage;
    int stripHeight() const;
    void clickAt(const QPoint& pos);

    struct Tab {
        QString caption;
        bool enabled = true;
        bool visible = true;
        QWidget* page = nullptr;
    };
    QList<Tab> pages_;
    int current_ = -1;
    int perRow_ = 3;
    int tabHeight_ = 0;
};

} // namespace orvella::forms

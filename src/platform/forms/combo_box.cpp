/*
 * Adapts QComboBox to the forms layer: list changes made by the program are kept silent, while
 * changes of choice and text reach onClick and onChange. DataCombo adds a bound value to each row
 * under its own data role and finds rows by text or by that value.
 */
#include "platform/forms/combo_box.h"

#include <QLineEdit>

namespace orvella::forms {

namespace {
constexpr int itemDataRole = Qt::UserRole + 1;
constexpr int boundRole = Qt::UserRole + 2;
} // namespace

ComboBox::ComboBox(QWidget* parent, const QString& name, const Twips& where)
    : QComboBox(parent), Control(this, name, where, QPalette::Base, QPalette::Text) {
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that nothing is chosen any more, which is not a click.
        if (index >= 0 && onClick)
            onClick();
    });
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text == lastText_)
            return;
        lastText_ = text;
        if (onChange)
            onChange();
    });
}

void ComboBox::addItem(const QString& text, qint64 itemData) {
    // Items are listed; none is chosen until the user or the program does.
    const QSignalBlocker quiet(this);
    // QComboBox chooses the first item added to an empty box by itself. Putting back the earlier
    // index, -1 in that case, undoes this while signals are blocked.
    const int chosen = currentIndex();
    QComboBox::addItem(text);
    QComboBox::setItemData(count() - 1, itemData, itemDataRole);
    setCurrentIndex(chosen);
}

qint64 ComboBox::itemData(int i) const {
    return QComboBox::itemData(i, itemDataRole).toLongLong();
}

void ComboBox::setItemData(int i, qint64 value) {
    QComboBox::setItemData(i, value, itemDataRole);
}

void ComboBox::setText(const QString& text) {
    const int i = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // The index goes first because changing it rewrites the edit text; the typed text is then set
    // over it, even when i is -1.
    setCurrentIndex(i);
    if (isEditable())
        setEditText(text);
}

void ComboBox::setBackColor(quint32 vbColor) {
    Control::setBackColor(vbColor);
    QPalette p = palette();
    p.setColor(QPalette::Button, forms::vbColor(vbColor));
    setPalette(p);
}

void ComboBox::copyFrom(const ComboBox& other) {
    copyCommonFrom(other);
    setEditable(other.isEditable());
    for (int i = 0; i < other.count(); ++i)
        addItem(other.itemText(i), other.itemData(i));
}

DataCombo::DataCombo(QWidget* parent, const QString& name, const Twips& where)
    : ComboBox(parent, name, where) {}

void DataCombo::setRows(const QList<Row>& rows) {
    // Taken before clear(), which empties the text, and used at the end to choose the row again.
    const QString kept = text();
    const QSignalBlocker quiet(this);
    clear();
    for (const Row& row : rows) {
        QComboBox::addItem(row.text);
        QComboBox::setItemData(count() - 1, row.bound, boundRole);
    }
    setText(kept);
}

QString DataCombo::boundText() const {
    // Typing can leave the index on another row: with "Nord" current and "Sud" typed, the search
    // finds Sud's row. While the current row matches it is used directly, so among rows with equal
    // texts the chosen one counts.
    int i = currentIndex();
    if (i < 0 || itemText(i) != text())
        i = findText(text(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return i < 0 ? QString() : QComboBox::itemData(i, boundRole).toString();
}

void DataCombo::setBoundText(const QString& bound) {
    const int i = findData(bound, boundRole);
    if (i < 0) {
        setText(QString());
        return;
    }
    setCurrentIndex(i);
    // Setting an index that is already current changes nothing, so text typed over that row is
    // replaced here.
    if (isEditable())
        setEditText(itemText(i));
}

} // namespace orvella::forms

#pragma once
// Combo boxes. ComboBox holds a list of texts, each with an optional number
// (ItemData); the current item is ListIndex (-1 none). It is a drop-down list
// unless made editable. Click comes when the chosen item changes (by the user
// or by the program), Change when the typed text changes.
//
// DataCombo is the data-bound combo: its rows are a shown text and a bound
// value (from a record set: "shows descPorta, takes codPorta"). text() is the
// shown text, boundText() the bound value of the row it names; setting the
// bound text chooses that row.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QComboBox>

namespace orvella::forms {

class ComboBox : public QComboBox, public Control {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, const Twips& where = {});

    void addItem(const QString& text, qint64 itemData = 0);
    int listCount() const { return count(); }
    QString list(int i) const { return itemText(i); }
    qint64 itemData(int i) const;
    void setItemData(int i, qint64 value);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
    // The text shown (typed, for an editable box). Setting it chooses the item
    // of that text; a text no item has leaves no item chosen (an editable box
    // shows it all the same).
    QString text() const { return currentText(); }
    void setText(const QString& text);
    void copyFrom(const ComboBox& other);
    // The colour of the box's text field; a drop-down list shows it on its face.
    void setBackColor(quint32 vbColor) override;

    Evento<> onClick;
    Evento<> onChange;

private:
    QString lastText_;
};

class DataCombo : public ComboBox {
    Q_OBJECT
public:
    DataCombo(QWidget* parent, const QString& name, const Twips& where = {});

    struct Row {
        QString text;
        QString bound;
    };
    // The rows in their order (the record set's); the text is kept.
    void setRows(const QList<Row>& rows);
    QString boundText() const;
    // Chooses the row of this bound value; none: the text becomes empty.
    void setBoundText(const QString& bound);
};

} // namespace orvella::forms

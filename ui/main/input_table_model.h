// The Input table (soil layers) as the soil-layer grid of the page "Dane" shows it: Nr,
// Nazwa, H, IDIL, Gm. A thin adapter over Project::layers; the normative grid derives from it.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/project.h"

namespace tervana {

class InputTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The layer grid's columns.
    InputTableModel(Project* project, char separator, QObject* parent = nullptr);
    char separator() const { return separator_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Writes a cell from a text as typed or pasted: "" empties it, a number cell converts
    // it with the separator. A text that is no number, or a bottom that cannot stand in the
    // profile (engine/layer_cells.h), leaves the cell as it was; unless `silent`,
    // conversionRefused() says so with the message.
    bool setCellText(int row, int column, const QString& text, bool silent);
    // The message setCellText would give for `text` in a number cell; empty when it would
    // take it.
    QString refusalOf(int row, int column, const QString& text) const;

    // The layers changed outside the model (a layer command, a file, the normative refresh).
    void reload();

    const char* fieldName(int column) const { return columns_[column].field; }

signals:
    void conversionRefused(const QString& message);
    // A value of a layer was written (the edit was posted).
    void layerPosted(int row, int column);

protected:
    struct Column {
        const char* field;
        QString header;  // symbol, and the unit on a second line
        QString hint;
        Qt::Alignment alignment;
    };
    InputTableModel(Project* project, char separator, std::vector<Column> columns, QObject* parent);
    virtual bool editable(int row, int column) const;
    // Runs when a typed value of `column` is about to be posted to its layer.
    virtual void beforePost(InputRow&, int) {}

    Project* project_;
    char separator_;
    std::vector<Column> columns_;
};

}  // namespace tervana

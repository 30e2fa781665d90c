#pragma once

#include "platform/korvel/ui/MColumnModel.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMCustomDataSet;
class TMField;

// The one table model of every list: it shows a data set through the sections of a header, a column per
// section, the cell being the data set's field of the section's name. Cells are read on demand, by row
// position, so a view over 100,000 rows reads only the rows it paints. Check boxes, row pictures and
// colours come from the owner's hooks through the model's roles.
//
// While suspended (BeginUpdate) the model has no rows, so nothing reads the data set while another
// thread fills it.
class TMDataSetModel : public TMColumnModel
{
public:
    // Names of the row's pictures: the first picture and its overlay, then the second and its overlay.
    static constexpr int RolaObrazkow = Qt::UserRole + 1;

    // The window's text of a cell, with the data set on the cell's row; false leaves the field's text.
    using TOnGetText = std::function<bool(int column, int row, QString& text)>;
    using TOnGetColors = std::function<void(int column, int row, QColor& background, QColor& text)>;
    using TOnGetCheckState = std::function<void(int row, bool& checked, bool& changeable)>;
    using TOnGetEditStyle = std::function<int(int column, int row)>;
    using TOnButtonClick = std::function<void(int row, bool checked)>;
    using TOnGetGraphicNames = std::function<void(int row, QStringList& names)>;
    using TOnGetPicture = std::function<QPixmap(const QString& name, const QString& overlay)>;

    TMDataSetModel(QObject* parent, TMHeader* header);

    void SetDataSet(TMCustomDataSet* dataSet);
    TMCustomDataSet* GetDataSet() const { return FDataSet; }
    void BeginUpdate();
    void EndUpdate();
    bool GetUpdating() const { return FUpdate > 0; }
    // The rows were read again.
    void Reload();
    void ColumnsChanged() override;
    void RefreshRow(int row);
    // The field of a column, null when the data set has none of the section's name.
    TMField* GetField(int column) const;
    // The text of a cell, read on the cell's row; the data set's current row stays.
    QString CellText(int column, int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TOnGetText OnGetText;
    TOnGetColors OnGetColors;
    TOnGetCheckState OnGetCheckState;
    TOnGetEditStyle OnGetEditStyle;
    TOnButtonClick OnButtonClick;
    TOnGetGraphicNames OnGetGraphicNames;
    TOnGetPicture OnGetPicture;
    // Counts the cells read, for the tests of the on-demand reading.
    mutable qint64 CellsRead = 0;

private:
    // Runs the reading on the row and puts the data set back on its current row, also on an error.
    template <class F> auto NaWierszu(int row, F&& f) const;
    bool CzyPoleWyboru(int column) const;
    void WiazPola();

    TMCustomDataSet* FDataSet = nullptr;
    std::vector<TMField*> FFields;
    int FUpdate = 0;
};

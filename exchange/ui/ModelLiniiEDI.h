#pragma once

#include "platform/korvel/ui/MColumnModel.h"

#include <QIdentityProxyModel>
#include <QStyledItemDelegate>

class TFmQORPorownanieEDI;

// The rows of the goods identification grid: one per EDI line, each of two text lines (the file's line,
// then the goods item's), with a colour pair and an alignment per text line. The columns are the header's
// sections; a cell's texts come from the window by the section's name.
class TModelLiniiEDI : public TMColumnModel
{
public:
    enum TRola : int {
        RolaTekstu = Qt::UserRole + 1, // + linia
        RolaTla = Qt::UserRole + 3,    // + linia, QColor
        RolaKoloru = Qt::UserRole + 5, // + linia, QColor
        RolaWyrownania = Qt::UserRole + 7, // + linia, Qt::Alignment
        RolaObrazka = Qt::UserRole + 9,
    };

    TModelLiniiEDI(QObject* parent, TMHeader* header, TFmQORPorownanieEDI& okno);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void UstawLiczbeWierszy(int wiersze);
    void OdswiezWiersz(int wiersz);
    void OdswiezKolumne(int kolumna);
    void OdswiezWszystko();
    QString NazwaSekcji(int kolumna) const;
    int KolumnaSekcji(const QString& nazwa) const;
    // The first shown column carries the choice check box.
    int PierwszaWidoczna() const;
    static QColor Kolor(unsigned bgr);

private:
    TFmQORPorownanieEDI& FOkno;
    int FWiersze = 0;
};

// The header's titles as its sections give them, with the window's net/gross mark before a price title.
class TTytulyLiniiEDI : public QIdentityProxyModel
{
public:
    TTytulyLiniiEDI(TMHeader* header, TFmQORPorownanieEDI& okno);
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TMHeader* FHeader;
    TFmQORPorownanieEDI& FOkno;
};

// Paints a cell's two text lines, each with its own colours and alignment.
class TRysowanieLiniiEDI : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDmQORWDWykazy;
class TMStatusButton;
class TMStatusButtonBar;
class TMacListOfIntegers;
class TMacSetOfIntegers;

// What the goods and contractor file-structure windows share: the input file's kind, separator, text
// qualifier, code page, line range and the texts that stand in the file for coded values, and the
// editors of the field list. The window is given the run's structure options and, after OK, gives back
// the options its controls describe (PodajWynik); the lists it hands to its editors are the run's own,
// which those editors change on their own "Akceptuj".
class TStrukturaPliku : public QDialog
{
public:
    static constexpr int RodzajTowary = 0;
    static constexpr int RodzajKontrahenci = 1;

    struct TOpcje {
        int TypPliku = 0;
        QString Separator = QStringLiteral("\t");
        int OdLinii = 1;
        int DoLinii = 999999;
        // 0 the double quote, 1 the apostrophe, 2 none.
        int Kwalifikator = 0;
        // 0 Windows, 1 Latin II, 2 Mazovia, 3 ASCII, 7 UTF-8.
        int PlType = 0;
        // Goods only: 0 prices in zloty, 1 in grosze.
        int FormatCen = 0;
        QString PoleAktywny;
        QString PoleUsuniety;
        // Goods: the ten goods-type texts from ordinary goods to prepaid; contractors: supplier,
        // recipient, producer and shop.
        QStringList Wartosci;
    };

    // The run's lists the window and its editors work on (not owned) and what those editors need.
    struct TOtoczenie {
        TMacListOfIntegers* Flagi = nullptr;
        QStringList* MapaPol = nullptr;
        QStringList* OpisyStawekVAT = nullptr;
        // Goods: the warehouse sets of stock, minimum and maximum stock.
        std::array<const TMacSetOfIntegers*, 3> Stany{};
        bool JestSklepInternetowy = false;
        int StratyMiesaWgSprzedazy = 0;
        TDmQORWDWykazy* Wykazy = nullptr;
        std::function<void()> ZapiszOpcje;
    };

    ~TStrukturaPliku() override;

    // The options the controls describe, as OK hands them back; the line edits are cleaned on the way.
    TOpcje PodajWynik();

    void CBTypPlikuChange();
    void rbTabulatorClick();
    void rbSrednikClick();
    void rbBrakSeparatoraClick();
    void rbInnyClick();
    void FormShow();
    void MStatusButtonBarStrukturaPlikuButtonClick(TMStatusButton* przycisk, bool& obsluzony);

    QComboBox* CBTypPliku;
    QGroupBox* GBSeparatory;
    QRadioButton* rbTabulator;
    QRadioButton* rbSrednik;
    QRadioButton* rbBrakSeparatora;
    QRadioButton* rbInny;
    QLineEdit* EdInnySeparator;
    QGroupBox* GBZnaczeniaPolaStatus;
    QLabel* LbAktywny;
    QLabel* LbUsuniety;
    QLineEdit* EdPoleAktywny;
    QLineEdit* EdPoleUsuniety;
    // GBPoleTypTowaru or GBPolaTypKontr, with its edits and labels in the order of TOpcje::Wartosci.
    QGroupBox* GrupaWartosci;
    QList<QLineEdit*> EdycjeWartosci;
    QList<QLabel*> EtykietyWartosci;
    QComboBox* CBKwalifikatorTekstu;
    QComboBox* CBPolskieZnaki;
    QLineEdit* MEOdLinii;
    QLineEdit* MEDoLinii;
    // Goods only.
    QComboBox* CBFormatCen = nullptr;
    QLabel* LabelFormatCen = nullptr;
    QGroupBox* GBTowInne = nullptr;
    TMStatusButtonBar* MStatusButtonBarStrukturaPliku;

protected:
    TStrukturaPliku(int rodzaj, const TOpcje& opcje, const TOtoczenie& otoczenie, QWidget* owner);

    // Goods: the line range is kept consistent while it is typed.
    void MEOdLiniiChange();
    void MEDoLiniiChange();

    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void Zbuduj();
    void Wypelnij(const TOpcje& opcje);
    void Pola();
    void OpisStawek();
    void Wyszarz(QLabel* etykieta, QLineEdit* pole, bool szare);
    void UstawGrupeWartosci(bool wlaczona);

    int FRodzaj;
    QString FSeparator;
    TOtoczenie FOtoczenie;
    // Goods: the texts typed for the goods types while the own format shows its codes.
    QStringList FKopieTypow;
};

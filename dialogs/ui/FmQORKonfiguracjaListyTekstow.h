#pragma once

#include "contractors/QORDaneLogistyczne.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QStringList>

class QFrame;
class TMHeader;
class TMTextGrid;

// "Konfiguracja listy tekstów": a dictionary of texts edited on a working copy, with an add row, a delete
// check of the caller's and questions before saving or dropping changes. The caller's list changes only on
// a confirmed save of a changed list.
class TFmQORKonfiguracjaListyTekstow : public TFmQORWDDlgBase
{
public:
    TFmQORKonfiguracjaListyTekstow(QWidget* owner, TSprawdzenieUsuwanejNazwy czyUzywany, bool edytowalna,
                                   const QStringList& lista);

    static bool KonfigurujListeTekstow(QStringList& lista, const QString& tytul, const QString& tytulKolumny,
                                       const TSprawdzenieUsuwanejNazwy& czyUzywany, bool edytowalna);
    static void Zarejestruj();

    void UstawTytulKolumny(const QString& tytul);
    void OdswiezWiersze();
    // A text typed into the add row: trimmed, without ";", appended unless empty.
    void DodajTekst(const QString& tekst);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    const QStringList& PodajTeksty() const { return Teksty; }

    QFrame* PanTlo;
    TMHeader* Header;
    TMTextGrid* GrTeksty;

protected:
    // The voivodeship window's form: its own texts, every row edited in place, no "Dodaj", "Zapisz" for
    // "OK", and its close box asking before changes are dropped.
    struct TWojewodztwa {
    };
    TFmQORKonfiguracjaListyTekstow(QWidget* owner, TSprawdzenieUsuwanejNazwy czyUzywany, bool edytowalna,
                                   const QStringList& lista, TWojewodztwa);
    bool FormCloseQuery() override;

    // A text typed into a row: the add row appends it, another row (voivodeships only) takes it in place.
    void PrzyjmijTekst(int wiersz, const QString& tekst);
    // Whether the user lets the changes go; true at once without changes.
    bool CzyPorzucicZmiany();
    // Shows the window; on OK the caller's list takes the texts, sorted. The placement is written back.
    bool PokazIZapisz(const QString& klucz, QStringList& lista);

    QStringList Teksty;
    bool Edytowalna;
    bool Zmieniona = false;
    TSprawdzenieUsuwanejNazwy CzyUzywany;

private:
    void Zbuduj(const QStringList& lista);
    QString Tekst(const char* id, const char* idWojewodztw, const char* domyslny) const;
    void Usun();

    bool FWojewodztwa = false;
    bool FZamkniecieDozwolone = false;
};

// "Konfiguracja listy województw": the voivodeship dictionary, its texts also changed in place.
class TFmQORKonfiguracjaListyWojewodztw : public TFmQORKonfiguracjaListyTekstow
{
public:
    TFmQORKonfiguracjaListyWojewodztw(QWidget* owner, TSprawdzenieUsuwanejNazwy czyUzywany, bool edytowalna,
                                      const QStringList& lista);

    static bool KonfigurujListeWojewodztw(QStringList& lista, bool edytowalna,
                                          const TSprawdzenieUsuwanejNazwy& czyUzywany);
    static void Zarejestruj();
};

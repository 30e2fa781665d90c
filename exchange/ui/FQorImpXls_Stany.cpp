/*
 * Keeps the entries of a spreadsheet import window in step with the document and the kind of
 * import. The predicates at the top answer from the document's type number, first option and price
 * level, and UstawPanelCen stores one of those answers in DokumentSprzedazy for later field rules.
 * RodzajImportu picks one of three parallel sets of controls, and DostosujKontrolke hands a
 * control to the branch of that kind, which empties, enables or hides it. In the other direction,
 * AkceptujKontrolke takes the sheet and row entries into NrArkusza and refreshes the preview.
 */
#include "exchange/ui/FQorImpXls.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

namespace FQorImpXls_Stany_detail
{

// The entry a gross box belongs to.
const QHash<QString, QString>& PoleBrutto()
{
    // Keys are object names compared with their case, so the small b in ChbCenaSpPrzedRabBrutto
    // has to match the name of the control. DostosujTowar swaps the box's name for the entry's
    // name and then applies one rule to both.
    static const QHash<QString, QString> pola = {
        {QStringLiteral("ChBCenaZakBrutto"), QStringLiteral("ECenaZak")},
        {QStringLiteral("ChBCenaSpBrutto"), QStringLiteral("ECenaSp")},
        {QStringLiteral("ChbCenaSpPrzedRabBrutto"), QStringLiteral("ECenaSpPrzedRab")},
        {QStringLiteral("ChBCenaHurtBrutto"), QStringLiteral("ECenaHurt")},
        {QStringLiteral("ChBCenaDodBrutto"), QStringLiteral("ECenaDod")},
        {QStringLiteral("ChBCenaNocBrutto"), QStringLiteral("ECenaNoc")},
        {QStringLiteral("ChBWartoscBrutto"), QStringLiteral("EWartosc")},
    };
    return pola;
}

// The -1 that TypDokumentu gives without a document is in none of the lists used here, so a
// missing document matches no list.
bool Jeden(int typ, std::initializer_list<int> typy)
{
    return std::find(typy.begin(), typy.end(), typ) != typy.end();
}

} // namespace FQorImpXls_Stany_detail

using FQorImpXls_Stany_detail::Jeden;

// --- document predicates ------------------------------------------------------------------------------------

int TFQorImpXls::TypDokumentu()
{
    return Dokument ? Dokument->PodajTypDok() : -1;
}

// Folds the option to two states for the predicates below: -1 and 0 give 0, while 1, 2 and above
// give 1. Without a document it is 0.
int TFQorImpXls::Opcja1Bin()
{
    return Dokument ? std::clamp(Dokument->PodajOpcja1(), 0, 1) : 0;
}

// Needs both a listed type and a price level of 1 to 4, so a document of type 5 with level 0 does
// not count.
bool TFQorImpXls::CzyDokumentSprzedazy()
{
    if (!Dokument)
        return false;
    const int poziom = Dokument->PodajPoziomCen();
    return Jeden(TypDokumentu(), {5, 6, 7, 8, 16, 18, 20, 21, 33, 49, 63, 80, 117}) && poziom >= 1 && poziom <= 4;
}

// Types 5, 8 and 33 qualify whatever the option; the second list only with option 0. For types 6,
// 7 and 80 this is the exact opposite of CzyDokumentZCenaSprzedazy, so a change to one list must
// be weighed against the other.
bool TFQorImpXls::CzyCenaPrzedRabatemJakoCena()
{
    if (!Dokument)
        return false;
    const int typ = TypDokumentu();
    return Jeden(typ, {5, 8, 33}) || (Jeden(typ, {6, 7, 63, 80, 117}) && Opcja1Bin() == 0);
}

// Types 6, 7 and 80 come in only with option 1. Types 63 and 117 with option 1 meet neither this
// test nor CzyCenaPrzedRabatemJakoCena.
bool TFQorImpXls::CzyDokumentZCenaSprzedazy()
{
    if (!Dokument)
        return false;
    const int typ = TypDokumentu();
    return Jeden(typ, {2, 3, 4, 9, 10, 11, 16, 18, 23, 26, 50, 81, 85, 114, 116}) ||
           (Jeden(typ, {6, 7, 80}) && Opcja1Bin() == 1);
}

// An exclusion list: a document type added later gets the quantity entry unless it is named here.
bool TFQorImpXls::CzyIloscWZgrzewce()
{
    return Dokument && !Jeden(TypDokumentu(), {85, 87, 116});
}

bool TFQorImpXls::CzyIlosciDlaSklepow()
{
    return Dokument && Jeden(TypDokumentu(), {61, 63});
}

// Must run again when the document changes, because DostosujTowar reads the stored
// DokumentSprzedazy and not the predicate. The flag is set before OdblokujPola so that the
// unlocked fields follow the current document.
void TFQorImpXls::UstawPanelCen()
{
    const int margines = 15;
    DokumentSprzedazy = CzyDokumentSprzedazy();
    OdblokujPola();
    // Handling a result without a document counts as type 116 and shows the panel; neither
    // document nor result gives -1 and hides it.
    const int typ = Dokument ? TypDokumentu() : (ObslugaWyniku ? 116 : -1);
    if (typ != 116) {
        PanCennikProd->hide();
        return;
    }
    PanCennikProd->show();
    const QList<QWidget*> sklepy = {Etykiety.value(QStringLiteral("LNarzSklepy")), PolaTowaru.value(QStringLiteral("ENarzSklepy")),
                                    Etykiety.value(QStringLiteral("LBlokCen")), PolaTowaru.value(QStringLiteral("EBlokCen"))};
    for (QWidget* w : sklepy)
        w->hide();
    // The height of the shops row, taken off the panel while that row is hidden. It drops to 0 in
    // the one case that shows the row again: result handling in program number 5.
    int h = PolaTowaru.value(QStringLiteral("ENarzSklepy"))->height();
    if (ObslugaWyniku) {
        QLabel* nip = Etykiety.value(QStringLiteral("LNIPPoz"));
        nip->setText(Tekst(QStringLiteral("mpUstawPolLNIPPozCaption_00001"), QStringLiteral("Nazwa:")));
        nip->adjustSize();
        QLabel* retro = Etykiety.value(QStringLiteral("LCenaRetro"));
        retro->setText(Tekst(QStringLiteral("pUstawPolLCenaRetCaption_00001"), QStringLiteral("Sklepy:")));
        retro->adjustSize();
        if (Wykazy->Baza->NumerProgramu() == 5) {
            for (QWidget* w : sklepy)
                w->show();
            h = 0;
        }
    }
    // The order matters, as PBottom is worked out from the panel's new height. With a panel of 150
    // and h of 25 the panel becomes 125, and a PBottom of 200 becomes 200 + 15 - 125 = 90; a
    // result under 60 is raised to 60.
    PanCennikProd->setFixedHeight(PanCennikProd->height() - h);
    PBottom->setFixedHeight(std::max(60, PBottom->height() + margines - PanCennikProd->height()));
}

// Reuses two price entries for discounts: ECenaZak is labelled as the fixed price and ECenaSp as
// the discount percent. Only labels are handled here; DostosujTowar hides the matching entries
// while TrybRabatow is set, so the two lists have to agree.
void TFQorImpXls::UstawTrybRabatow()
{
    QLabel* zak = Etykiety.value(QStringLiteral("LCenaZak"));
    zak->setText(Tekst(QStringLiteral("pDostosujLCenaZakCaption"), QStringLiteral("Stała cena")));
    zak->adjustSize();
    QLabel* sp = Etykiety.value(QStringLiteral("LCenaSp"));
    sp->setText(Tekst(QStringLiteral("mpDostosujLCenaSpCaption"), QStringLiteral("Rabat%")));
    sp->adjustSize();
    for (const char* nazwa :
         {"LblCenaSpPrzedRab", "LCenaHurt", "LCenaDod", "LCenaNoc", "LNIPPoz", "LCenaRetro", "LNarzSklepy",
          "LnazwaTow", "LIleWZgrzewce", "LAsort", "LStanPocz", "LWartosc", "LblDataDod", "LPromocjaOd", "LBlokCen",
          "LJm", "LIlosc", "LblNrSklep", "LPkwiu", "LblKodCN", "LblGTU", "LblKomentarz1", "LblKomentarz2", "LOpis1",
          "LOpis2", "LOpis3", "LOpis4", "LVat", "LblDataPom", "LPromocjaDo"})
        if (QLabel* l = Etykiety.value(QLatin1String(nazwa)))
            l->hide();
}

// --- controls of the kind -----------------------------------------------------------------------------------

QComboBox* TFQorImpXls::ListaArkuszy() const
{
    // The kind selects the control the same way in each picker below: 1 and 2 have their own, any
    // other value falls back to the goods set. DostosujKontrolke instead sends any value other
    // than 0 and 1 to DostosujWykazTowar, so a new kind needs a case in both places.
    return RodzajImportu == 1 ? CbArkuszKontr : RodzajImportu == 2 ? CbArkuszWykTow : CbArkusz;
}

QLineEdit* TFQorImpXls::PoleWierszaOd() const
{
    return RodzajImportu == 1 ? ERowKontr : RodzajImportu == 2 ? EdRowStartWykTow : ERow;
}

QLineEdit* TFQorImpXls::PoleWierszaDo() const
{
    return RodzajImportu == 1 ? ERowStopKontr : RodzajImportu == 2 ? EdRowStopWykTow : ERowStop;
}

QTableView* TFQorImpXls::SiatkaPodgladu() const
{
    return RodzajImportu == 1 ? SgPodgldKontr : RodzajImportu == 2 ? SgPodgladWykTow : SgPodglad;
}

TMTextGrid* TFQorImpXls::SiatkaFormatowRodzaju() const
{
    return RodzajImportu == 1 ? GrFormatKontr : RodzajImportu == 2 ? GrFormatWykTow : GrFormatList;
}

QLineEdit* TFQorImpXls::PoleNazwy() const
{
    return RodzajImportu == 1 ? ENazSzablonKontr : RodzajImportu == 2 ? ENazSzablonuWykTow : ENazSzablon;
}

// Looks through the whole widget tree of the page, so entries nested in panels count too. A null
// control gives false.
bool TFQorImpXls::CzyNaStronieRodzaju(QWidget* kontrolka) const
{
    const QWidget* strona = RodzajImportu == 1 ? TsPotwierdzenie : RodzajImportu == 2 ? TsWykazTowar : TsTowar;
    return kontrolka != nullptr && strona->isAncestorOf(kontrolka);
}

// --- showing and taking the entries -------------------------------------------------------------------------

void TFQorImpXls::DostosujListeArkuszy(QComboBox* lista, const char* id)
{
    if (PlikXls.isEmpty() && NrBiezacegoFormatu < 0) {
        lista->clear();
        lista->addItem(Tekst(QLatin1String(id), QStringLiteral("Arkusz1")), 0);
        lista->setCurrentIndex(0);
    }
}

void TFQorImpXls::DostosujKontrolke(QWidget* kontrolka)
{
    // Controls outside the page of the current kind skip the kind's rules, but the base class
    // still gets them.
    if (CzyNaStronieRodzaju(kontrolka)) {
        if (RodzajImportu == 0)
            DostosujTowar(kontrolka);
        else if (RodzajImportu == 1)
            DostosujKontrahent(kontrolka);
        else
            DostosujWykazTowar(kontrolka);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFQorImpXls::DostosujTowar(QWidget* kontrolka)
{
    // Entries are emptied only when both flags are set. The format's name needs CzyszczenieNazwy
    // as well, so the fields can be emptied while the name stays.
    const bool oprozniaj = Czyszczenie && FormatPokazany;
    if (kontrolka == GrFormatList) {
        GrFormatList->SetRowCount(int(Formaty.FormatyTowar.size()));
        GrFormatList->Repaint();
        return;
    }
    if (kontrolka == CbArkusz) {
        DostosujListeArkuszy(CbArkusz, "DostosujCbArkuszItemsAdd");
        return;
    }
    if (kontrolka == CbWeryfiTow) {
        const int i = CbWeryfiTow->currentIndex();
        // The list position becomes the kind of check: 0 gives 1, 1 gives 2, and anything else,
        // including -1 for no choice, gives 0.
        RodzajWeryfikacji = i == 0 ? 1 : i == 1 ? 2 : 0;
        return;
    }
    if (kontrolka == ENazSzablon) {
        if (oprozniaj && CzyszczenieNazwy)
            ENazSzablon->clear();
        ENazSzablon->setEnabled(!PolaZablokowane);
        return;
    }
    if (kontrolka == ERow || kontrolka == ERowStop) {
        if (oprozniaj)
            static_cast<QLineEdit*>(kontrolka)->clear();
        // The row range stays open even while PolaZablokowane locks the format's fields, unlike
        // the row entries in DostosujKontrahent.
        kontrolka->setEnabled(true);
        return;
    }
    auto* pole = qobject_cast<QLineEdit*>(kontrolka);
    auto* brutto = qobject_cast<QCheckBox*>(kontrolka);
    QString nazwa = kontrolka->objectName();
    if (brutto) {
        if (!PolaBrutto.contains(nazwa))
            return;
        // From here on a gross box goes by the name of its price entry, so the rules below switch
        // both together.
        nazwa = FQorImpXls_Stany_detail::PoleBrutto().value(nazwa);
    } else if (!pole || !PolaTowaru.contains(nazwa)) {
        return;
    }
    if (oprozniaj) {
        if (pole)
            pole->clear();
        else
            brutto->setChecked(false);
    }
    // A field without a rule of its own depends only on the lock. For a type 5 document with price
    // level 2, DokumentSprzedazy is true: ECenaZak closes, ECenaSpPrzedRab and the three further
    // prices open, and ECenaSp stays closed unless a result is handled, as type 5 is not in its
    // list.
    bool regula = true;
    if (nazwa == u"ECenaZak")
        regula = !DokumentSprzedazy;
    else if (nazwa == u"ECenaSp")
        regula = CzyDokumentZCenaSprzedazy() || bool(ObslugaWyniku);
    else if (nazwa == u"ECenaSpPrzedRab")
        regula = DokumentSprzedazy;
    else if (nazwa == u"ECenaHurt" || nazwa == u"ECenaDod" || nazwa == u"ECenaNoc")
        regula = bool(ObslugaWyniku) || DokumentSprzedazy;
    else if (nazwa == u"EIleWZgrzewce")
        regula = CzyIloscWZgrzewce();
    bool dostepne = regula && !PolaZablokowane;
    if (nazwa == u"ENrSklep" && pole) {
        pole->setVisible(CzyIlosciDlaSklepow());
        Etykiety.value(QStringLiteral("LblNrSklep"))->setVisible(CzyIlosciDlaSklepow());
    }
    // Comes after the other rules because it overrides them: only four entries stay visible, and
    // the two relabelled prices are enabled even if their rule or the lock has closed them.
    if (TrybRabatow) {
        const bool zostaje = !brutto && (nazwa == u"EKodEAN" || nazwa == u"ESWW" || nazwa == u"ECenaZak" ||
                                         nazwa == u"ECenaSp");
        kontrolka->setVisible(zostaje);
        if (!brutto && (nazwa == u"ECenaZak" || nazwa == u"ECenaSp"))
            dostepne = true;
    }
    kontrolka->setEnabled(dostepne);
}

void TFQorImpXls::DostosujKontrahent(QWidget* kontrolka)
{
    const bool oprozniaj = Czyszczenie && FormatPokazany;
    if (kontrolka == GrFormatKontr) {
        GrFormatKontr->SetRowCount(int(Formaty.FormatyKontr.size()));
        GrFormatKontr->Repaint();
    } else if (kontrolka == CbArkuszKontr) {
        DostosujListeArkuszy(CbArkuszKontr, "DostosujCbArkuszItemsAdd_00001");
    } else if (kontrolka == ENazSzablonKontr) {
        if (oprozniaj && CzyszczenieNazwy)
            ENazSzablonKontr->clear();
        ENazSzablonKontr->setEnabled(!PolaZablokowane);
    } else if (kontrolka == ERowKontr || kontrolka == ERowStopKontr) {
        if (oprozniaj)
            static_cast<QLineEdit*>(kontrolka)->clear();
        kontrolka->setEnabled(!PolaZablokowane);
    } else if (kontrolka == ECellKontr) {
        if (oprozniaj)
            ECellKontr->clear();
        ECellKontr->setEnabled(!PolaZablokowane);
        // A cell of tax ids and a column of them are never given together.
        const bool komorka = !ECellKontr->text().trimmed().isEmpty();
        // Works together with the ENIPKontr branch: a filled cell empties the column and closes
        // the row range, and a filled column empties the cell and reopens the range. If both hold
        // text, the one adjusted first wins.
        if (komorka)
            ENIPKontr->clear();
        ERowKontr->setEnabled(!komorka);
        ERowStopKontr->setEnabled(!komorka);
    } else if (kontrolka == ENIPKontr) {
        if (oprozniaj)
            ENIPKontr->clear();
        ENIPKontr->setEnabled(!PolaZablokowane);
        if (!ENIPKontr->text().isEmpty()) {
            ECellKontr->clear();
            ERowKontr->setEnabled(true);
            ERowStopKontr->setEnabled(true);
        }
    }
}

void TFQorImpXls::DostosujWykazTowar(QWidget* kontrolka)
{
    const bool oprozniaj = Czyszczenie && FormatPokazany;
    if (kontrolka == GrFormatWykTow) {
        GrFormatWykTow->SetRowCount(int(Formaty.FormatyWykTow.size()));
        GrFormatWykTow->Repaint();
    } else if (kontrolka == CbArkuszWykTow) {
        DostosujListeArkuszy(CbArkuszWykTow, "DostosujCbArkuszItemsAdd_00003");
    } else if (kontrolka == CbSzukajWykTow) {
        const int i = CbSzukajWykTow->currentIndex();
        // Positions 0 to 3 become 1 to 4 and no choice becomes 0. The value is set before
        // CbSzukajTezKodyDod is adjusted, since that box is enabled only for 1, the first
        // position.
        RodzajWeryfikacji = i >= 0 && i <= 3 ? i + 1 : 0;
        DostosujKontrolke(CbSzukajTezKodyDod);
    } else if (kontrolka == CbSzukajTezKodyDod) {
        CbSzukajTezKodyDod->setEnabled(RodzajWeryfikacji == 1);
    } else if (kontrolka == ENazSzablonuWykTow) {
        if (oprozniaj && CzyszczenieNazwy)
            ENazSzablonuWykTow->clear();
        ENazSzablonuWykTow->setEnabled(!PolaZablokowane);
    } else if (kontrolka == EdRowStartWykTow || kontrolka == EdRowStopWykTow) {
        if (oprozniaj)
            static_cast<QLineEdit*>(kontrolka)->clear();
        kontrolka->setEnabled(true);
    } else if (auto* pole = qobject_cast<QLineEdit*>(kontrolka); pole && PolaWykazu.contains(pole->objectName())) {
        if (oprozniaj)
            pole->clear();
        pole->setEnabled(!PolaZablokowane);
    }
}

void TFQorImpXls::AkceptujKontrolke(QWidget* kontrolka)
{
    QComboBox* lista = ListaArkuszy();
    // A row entry refreshes the preview whenever it is accepted, while the sheet list does so only
    // when the chosen number differs from NrArkusza, which spares a reload of the same sheet. With
    // nothing chosen in the list the state is left alone.
    if (kontrolka == PoleWierszaOd() || kontrolka == PoleWierszaDo()) {
        if (lista->currentIndex() >= 0) {
            NrArkusza = lista->currentData().toInt();
            OdswiezPodglad();
        }
    } else if (kontrolka == lista) {
        if (lista->currentIndex() >= 0 && lista->currentData().toInt() != NrArkusza) {
            NrArkusza = lista->currentData().toInt();
            OdswiezPodglad();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

#include "goods/ui/FmQORFormularzArtykulu.h"

#include "framework/QORPrzerwanie.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace
{

struct TPrzyciskArtykulu {
    const char* Nazwa;
    const char* Id;
    const char* Tekst;
    QKeyCombination Klawisz;
    bool Widoczny;
};

} // namespace

TFmQORFormularzArtykulu::TFmQORFormularzArtykulu(QWidget* owner, TDmQORArtykul* artykul)
    : TFmQORFormularzSlownika(owner, artykul, u"QorWyDok_FQorFmAr"_s, u"Artykul"_s), FArtykul(artykul)
{
    setObjectName(u"FmQORFormularzArtykulu"_s);
    setMinimumSize(320, 180);
    Image->move(8, 8);
    Etykieta("LblArtNazwa", Tekst(u"LblArtNaCaption"_s, u"Nazwa:"_s), 48, 14);
    EdArtNazwa = Kontrolka<QLineEdit>("EdArtNazwa", 100, 10, 570, 23);
    EdArtNazwa->setMaxLength(120);
    GrRozmiary = new QTableWidget(PodajObszar());
    GrRozmiary->setObjectName(u"GrRozmiary"_s);
    GrRozmiary->setGeometry(8, 48, 662, 284);
    GrRozmiary->setColumnCount(2);
    GrRozmiary->setHorizontalHeaderLabels({Tekst(u"HdRozmiaSections1Title_00002"_s, u"Nazwa"_s),
                                           Tekst(u"HdRozmiaSections1Title_00004"_s, u"Kod"_s)});
    GrRozmiary->setColumnWidth(0, 200);
    GrRozmiary->setColumnWidth(1, 120);
    GrRozmiary->horizontalHeader()->setStretchLastSection(false);
    GrRozmiary->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrRozmiary->setSelectionMode(QAbstractItemView::SingleSelection);
    GrRozmiary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrRozmiary->verticalHeader()->hide();
    connect(GrRozmiary, &QTableWidget::currentCellChanged, this, [this] { UstawStanKontrolek(); });

    for (const TPrzyciskArtykulu& p :
         {TPrzyciskArtykulu{"Usun", "StatBarButtons1Text_00009", "Usuń", Qt::Key_Delete, true},
          {"UstalGlowny", "StatBarButtonsUstalGloText", "Ustaw jako główny", Qt::Key_F9, true},
          {"Odswiez", "StatBarButtons1Text_00012", "Odśwież", Qt::Key_F8, false}})
        StatBar->AddButton(QString::fromLatin1(p.Nazwa),
                           Tekst(QString::fromLatin1(p.Id), QString::fromUtf8(p.Tekst)),
                           QKeySequence(p.Klawisz), p.Widoczny);
    resize(678, 340 + PodajStatBar()->sizeHint().height());

    CzyZCentrali = !FArtykul->CzyNowy() && CzyArtykulZCentrali(Wykazy, FArtykul->PodajId());
    OdswiezRozmiary();
}

bool TFmQORFormularzArtykulu::CzyMoznaZapisac()
{
    if (CzyZCentrali)
        return false;
    if (!FArtykul->CzyNowy())
        return RegulySlownikow::MaPrawo(Wykazy, 296);
    if (RegulySlownikow::CzyTowaryZCentrali(Wykazy))
        return false;
    try {
        // The shop's locks are read by the goods list; a failed read refuses, never counts as no locks.
        auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, Wykazy);
        return CzyWolnoBezZnacznikaNWTW(Wykazy, towary->PodajSpecjalneBlokadyWSklepie());
    } catch (const std::exception&) {
        return false;
    }
}

void TFmQORFormularzArtykulu::DostosujFormularz()
{
    QString tytul = FArtykul->CzyNowy()
                        ? Tekst(u"str"_s, u"Nowy artykuł"_s)
                        : Tekst(u"str_00001"_s, u"Artykuł ["_s) + QString::number(FArtykul->PodajId()) + u']';
    if (CzyZCentrali)
        tytul += Tekst(u"str_00002"_s, u" (replikowany z centrali)"_s);
    setWindowTitle(tytul);
}

bool TFmQORFormularzArtykulu::CzyMoznaZastosowac(bool& zmieniony)
{
    zmieniony = FArtykul->CzyZmieniony();
    return true;
}

void TFmQORFormularzArtykulu::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdArtNazwa && CzyMoznaZapisac())
        FArtykul->UstawNazwe(EdArtNazwa->text());
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzArtykulu::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdArtNazwa) {
        EdArtNazwa->setText(FArtykul->PodajNazwe());
        EdArtNazwa->setEnabled(CzyMoznaZapisac());
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzArtykulu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool zapisany = !FArtykul->CzyNowy();
    const bool siatka = QApplication::focusWidget() == GrRozmiary;
    const bool rozmiary = !FTowary.isEmpty();
    const bool mozna = CzyMoznaZapisac();
    auto ustaw = [bar](const QString& nazwa, bool widoczny, bool dostepny) {
        TMStatusButton& p = bar->ButtonByName(nazwa);
        p.SetVisible(widoczny);
        p.SetEnabled(widoczny && dostepny);
    };
    ustaw(u"Usun"_s, siatka && mozna && zapisany, rozmiary);
    ustaw(u"UstalGlowny"_s, siatka && zapisany, rozmiary);
    ustaw(u"Odswiez"_s, zapisany, true);
    TFmQORFormularzSlownika::ModyfikujPrzyciski(bar);
}

bool TFmQORFormularzArtykulu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Usun"_s))
        return akcjaDozwolona && UsunRozmiar();
    if (przycisk->HasName(u"UstalGlowny"_s))
        return akcjaDozwolona && UstalGlowny();
    if (przycisk->HasName(u"Odswiez"_s)) {
        if (!akcjaDozwolona || FArtykul->CzyNowy())
            return false;
        OdswiezRozmiary();
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzArtykulu::SprawdzPoprawnosc()
{
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
    const int pomijany = FArtykul->CzyNowy() ? -1 : FArtykul->PodajId();
    if (ZnajdzArtykulPoNazwie(Wykazy, FArtykul->PodajNazwe(), pomijany) < 0)
        return;
    if (TxTools::MsgBox(
            Tekst(u"str_00003"_s,
                  u"Jest już wpisany przynajmniej jeden inny artykuł o tej samej nazwie.\r\n"_s) +
                Tekst(u"str_00004"_s, u"Czy na pewno zapisać kolejny artykuł z taką samą nazwą ?\r\n"_s) +
                Tekst(u"str_00005"_s,
                      u"Nieunikalne nazwy mogą być przyczyną pomyłek w obsłudze programu..."_s),
            Tekst(u"ifTxToolsMsgBoxstrc_str"_s, u"Konflikt nazwy artykułu"_s),
            TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) != TxTools::idYes)
        throw EQORPrzerwanie();
}

void TFmQORFormularzArtykulu::WczytajPonownie()
{
    TFmQORFormularzSlownika::WczytajPonownie();
    OdswiezRozmiary();
}

void TFmQORFormularzArtykulu::OdswiezRozmiary()
{
    DostosujFormularz();
    const int poprzedni = BiezacyTowar();
    const int wiersz = GrRozmiary->currentRow();
    TMacSetOfIntegers towary;
    FArtykul->OtworzListeTowarow(&towary);
    FTowary.clear();
    for (int i = 0; i < towary.GetCount(); ++i)
        FTowary << towary.GetValues(i);
    GrRozmiary->setRowCount(0);
    GrRozmiary->setRowCount(int(FTowary.size()));
    const int glowny = FArtykul->PodajGlownyTowId();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    int nowy = -1;
    for (int i = 0; i < FTowary.size(); ++i) {
        towar->Wczytaj(FTowary[i]);
        QString nazwa = towar->PodajNazwe();
        if (!nazwa.trimmed().isEmpty())
            nazwa = nazwa.trimmed() +
                    (FTowary[i] == glowny ? Tekst(u"TFmQORFoQueryFieText"_s, u" [GŁÓWNY]"_s) : QString());
        const QStringList teksty{nazwa, towar->PodajKod()};
        for (int k = 0; k < teksty.size(); ++k) {
            auto* komorka = new QTableWidgetItem(teksty[k]);
            if (FTowary[i] == glowny)
                komorka->setForeground(QBrush(QColor(0, 0, 255)));
            GrRozmiary->setItem(i, k, komorka);
        }
        if (FTowary[i] == poprzedni)
            nowy = i;
    }
    // Back on the same goods item; when it left the article, on the same place.
    if (nowy < 0)
        nowy = std::min(wiersz, int(FTowary.size()) - 1);
    if (nowy >= 0)
        GrRozmiary->setCurrentCell(nowy, 0);
    UstawStanKontrolek();
}

int TFmQORFormularzArtykulu::BiezacyTowar() const
{
    const int wiersz = GrRozmiary->currentRow();
    return wiersz >= 0 && wiersz < FTowary.size() ? FTowary[wiersz] : -1;
}

bool TFmQORFormularzArtykulu::UsunRozmiar()
{
    const int towId = BiezacyTowar();
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy() || towId < 0)
        return false;
    if (FTowary.size() > 1 && towId == FArtykul->PodajGlownyTowId()) {
        TxTools::MsgBox(
            Tekst(u"TFmQORFoObsluzPrstr"_s,
                  u"Nie można usunąć towaru z listy rozmiarów ponieważ jest on głównym towarem artykułu."_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00001"_s,
                      u"\r\nNależy najpierw ustawić inny towar jako główny."_s),
            Tekst(u"ObsluzPrTxToolsMsgBoxstr"_s, u"Główny towar artykułu"_s), TxTools::mbIconWarning);
        return true;
    }
    const QString tytul = Tekst(u"ifTxToolsMsgBox_00001"_s, u"Usuwanie rozmiaru z listy"_s);
    if (TxTools::MsgBox(
            Tekst(u"ifTxToolsMsgBox"_s, u"Czy na pewno usunąć ten towar z listy rozmiarów artykułu "
                                        u"?\r\nUwaga: towar pozostanie w liście towarów!"_s),
            tytul, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        throw EQORPrzerwanie();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    bool wylaczWysylke = false;
    if (towar->PodajWysylacNaSklepInternetowy()) {
        const int odpowiedz = TxTools::MsgBox(
            Tekst(u"TFmQORFoObsluzPrstr_00002"_s,
                  u"Usuwany rozmiar jest oznaczony jako do wysyłki do sklepu internetowego.\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00003"_s,
                      u"Odpięcie go od artykułu spowoduje, że będzie on wysłany jako zwykły towar.\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00004"_s,
                      u"Kontynuować usuwanie rozmiaru z artykułu usuwając flagę "
                      u"wysyłki do sklepu internetowego?\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00005"_s,
                      u" [Tak] - usuwa rozmiar z artykułu i wyłącza mu wysyłkę do sklepu\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00006"_s,
                      u" [Nie] - usuwa rozmiar z artykułu i zostawia mu włączoną wysyłkę do sklepu\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00007"_s,
                      u" [Anuluj] - anulowanie usunięta rozmiaru z artykułu"_s),
            Tekst(u"sluzPrmrTxToolsMsgBoxstr"_s, u"Usuwanie rozmiaru z listy"_s),
            TxTools::mbYesNoCancel | TxTools::mbIconQuestion);
        if (odpowiedz != TxTools::idYes && odpowiedz != TxTools::idNo)
            throw EQORPrzerwanie();
        wylaczWysylke = odpowiedz == TxTools::idYes;
    }
    {
        // The cleared flag and the unlinking go together: a failed unlink leaves the flag set.
        TQORTransakcja transakcja(*FArtykul->PodajBazeDanych());
        if (wylaczWysylke) {
            towar->UstawWysylacNaSklepInternetowy(false);
            towar->Zapisz();
        }
        FArtykul->OdlaczTowar(towId);
        transakcja.Zatwierdz();
    }
    OdswiezRozmiary();
    return true;
}

bool TFmQORFormularzArtykulu::UstalGlowny()
{
    const int towId = BiezacyTowar();
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy() || towId < 0 || towId == FArtykul->PodajGlownyTowId())
        return false;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    QString tekst = Tekst(u"TFmQORFoObsluzPrstr_00008"_s, u"Zmienić główny towar tego artykułu na: "_s) +
                    towar->PodajNazwe() + u".\r\n"_s;
    if (towar->PodajKatId() < 0)
        tekst += Tekst(u"TFmQORFoObsluzPrstr_00009"_s, u"Towar ten nie ma przypisanej żadnej kategorii."_s);
    if (TxTools::MsgBox(tekst, Tekst(u"rifmrYesTxToolsMsgBoxstr"_s, u"Zmiana głównego towaru"_s),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes) {
        FArtykul->UstawGlownyTowId(towId);
        OdswiezRozmiary();
    }
    return true;
}

#include "lists/ui/FmQORWykLadWTleOkno.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QHeaderView>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
Qt::Alignment Wyrownanie(int wyrownanie)
{
    return (wyrownanie == 1   ? Qt::AlignRight
            : wyrownanie == 2 ? Qt::AlignHCenter
                              : Qt::AlignLeft) |
           Qt::AlignVCenter;
}
} // namespace

TFmQORWykLadWTleOkno::TFmQORWykLadWTleOkno(QWidget* owner, TQORWykLadWTle_Abstrakcyjny& lista)
    : TFmQORWDDlgBase(owner), FLista(lista)
{
    setObjectName(QStringLiteral("FmQORWykLadWTleOkno"));
    resize(818, 455);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanGora = new QWidget(PodajObszar());
    PanGora->setObjectName(QStringLiteral("PanGora"));
    PanGora->setFixedHeight(65);
    PanGora->setVisible(false);
    uklad->addWidget(PanGora);
    HdTabela = new TMHeader(PodajObszar());
    HdTabela->setObjectName(QStringLiteral("HdTabela"));
    uklad->addWidget(HdTabela);
    GrTabela = new TMTextGrid(PodajObszar(), HdTabela, QStringLiteral("GrTabela"));
    GrTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    uklad->addWidget(GrTabela, 1);
    GrSumy = new TMTextGrid(PodajObszar(), HdTabela, QStringLiteral("GrSumy"));
    GrSumy->setFixedHeight(19);
    GrSumy->setEnabled(false);
    GrSumy->setFocusPolicy(Qt::NoFocus);
    GrSumy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrSumy->setVisible(false);
    uklad->addWidget(GrSumy);

    GrTabela->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst = FLista.PodajTekst(wiersz, IdKolumny(kolumna));
    };
    GrTabela->OnGetColors = [this](int kolumna, int wiersz, QColor& tlo, QColor& czcionka) {
        FLista.PodajKolory(wiersz, IdKolumny(kolumna), tlo, czcionka, wiersz == GrTabela->GetRow());
    };
    GrTabela->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        if (const TQORWykLadWTle_Kolumna* k = FLista.PodajUstawienia().ZnajdzKolumneId(IdKolumny(kolumna)))
            wyrownanie = Wyrownanie(k->Wyrownanie);
    };
    GrSumy->OnGetText = [this](int kolumna, int, QString& tekst) {
        tekst = FLista.PodajTekstPodsumowania(IdKolumny(kolumna));
    };
    HdTabela->SetOnSectionClick([this](TMSection* sekcja, Qt::MouseButton przycisk, Qt::KeyboardModifiers) {
        if (przycisk == Qt::LeftButton)
            HdTabelaSectionClick(sekcja);
    });

    const TQORWykLadWTle_DzialanieOkna& d = FLista.PodajDzialanieOkna();
    if (d.Tryb == TQORWykLadWTle_DzialanieOkna::Przegladanie)
        StatBar->AddButton(QStringLiteral("Anuluj"), d.OpisPowrotu, QKeySequence(Qt::Key_Escape));
    else {
        if (d.Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego || d.PokazOK)
            StatBar->AddButton(QStringLiteral("OK"), d.OpisOK, QKeySequence(Qt::Key_F2));
        if (d.Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego && d.MozeBycPusty)
            StatBar->AddButton(QStringLiteral("BezWyboru"), d.OpisBezWyboru, QKeySequence());
        StatBar->AddButton(QStringLiteral("Anuluj"), d.OpisAnuluj, QKeySequence(Qt::Key_Escape));
    }

    TimerWykLadWTle = new QTimer(this);
    TimerWykLadWTle->setObjectName(QStringLiteral("TimerWykLadWTle"));
    TimerWykLadWTle->setInterval(100);
    connect(TimerWykLadWTle, &QTimer::timeout, this, [this] { TimerWykLadWTleTimer(); });
}

TFmQORWykLadWTleOkno::~TFmQORWykLadWTleOkno()
{
    FLista.ZatrzymajWczytywanie();
}

int TFmQORWykLadWTleOkno::IdKolumny(int kolumna) const
{
    const TMSection* sekcja = HdTabela->GetSections().GetItem(kolumna);
    const TQORWykLadWTle_Kolumna* k =
        sekcja ? FLista.PodajUstawienia().ZnajdzKolumne(sekcja->GetName()) : nullptr;
    return k ? k->Id : -1;
}

int TFmQORWykLadWTleOkno::WidoczneWiersze() const
{
    const int wysokosc = std::max(GrTabela->verticalHeader()->defaultSectionSize(), 1);
    return std::max(GrTabela->viewport()->height() / wysokosc, 1);
}

void TFmQORWykLadWTleOkno::UtworzKolumnyNaglowka()
{
    TMSections& sekcje = HdTabela->GetSections();
    sekcje.Clear();
    const TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
        const TQORWykLadWTle_Kolumna& k = *u.PodajKolumne(i);
        if (k.Techniczna)
            continue;
        TMSection* s = sekcje.Add(k.NazwaPola, k.Tytul, k.Szerokosc, k.DomyslniePokazana);
        s->SetClickable(k.Sortowalna);
        s->SetAlignment(Wyrownanie(k.Wyrownanie));
    }
}

void TFmQORWykLadWTleOkno::WczytajKolumnyZRejestru(QString& sortowanie, bool& rosnaco)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(FLista.PodajKluczRejestru()) + QStringLiteral("/Columns"));
    TMSections& sekcje = HdTabela->GetSections();
    const int n = sekcje.GetCount();
    std::vector<std::pair<int, QString>> kolejnosc;
    for (int i = 0; i < n; ++i) {
        TMSection* s = sekcje.GetItem(i);
        int pozycja = n + i;
        const QString nazwa = s->GetName();
        bool ok = false;
        const int indeks = rejestr->value(nazwa + QStringLiteral("/Index")).toString().toInt(&ok);
        if (ok)
            pozycja = indeks;
        const int rozmiar = rejestr->value(nazwa + QStringLiteral("/Size")).toString().toInt(&ok);
        if (ok)
            s->SetWidth(std::max(rozmiar, 1));
        const int aktywna = rejestr->value(nazwa + QStringLiteral("/Active")).toString().toInt(&ok);
        if (ok)
            s->SetVisible(aktywna != 0);
        kolejnosc.emplace_back(pozycja, nazwa);
    }
    // Equal positions keep the header's order; sections without a stored index follow the stored ones.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < int(kolejnosc.size()); ++i)
        if (TMSection* s = sekcje.Find(kolejnosc[i].second))
            sekcje.Move(sekcje.IndexOf(s), i);
    const QVariant sort = rejestr->value(QStringLiteral("Sort"));
    bool ok = false;
    const int kierunek = rejestr->value(QStringLiteral("Order")).toString().toInt(&ok);
    if (sort.isValid() && ok) {
        sortowanie = sort.toString();
        rosnaco = kierunek != 0;
    }
    rejestr->endGroup();
    bool widoczna = false;
    for (int i = 0; i < n; ++i)
        widoczna = widoczna || sekcje.GetItem(i)->GetVisible();
    if (n > 0 && !widoczna)
        sekcje.GetItem(0)->SetVisible(true);
}

void TFmQORWykLadWTleOkno::ZapiszKolumnyWRejestrze(const QString& sortowanie, bool rosnaco)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(Ustawienia::Klucz(FLista.PodajKluczRejestru()) + QStringLiteral("/Columns"));
    const TMSections& sekcje = HdTabela->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        rejestr->setValue(s->GetName() + QStringLiteral("/Index"), i);
        rejestr->setValue(s->GetName() + QStringLiteral("/Size"), s->GetWidth());
        rejestr->setValue(s->GetName() + QStringLiteral("/Active"), s->GetVisible() ? 1 : 0);
    }
    rejestr->remove(QStringLiteral("Sort"));
    rejestr->remove(QStringLiteral("Order"));
    if (!sortowanie.trimmed().isEmpty()) {
        rejestr->setValue(QStringLiteral("Sort"), sortowanie);
        rejestr->setValue(QStringLiteral("Order"), rosnaco ? 1 : 0);
    }
    rejestr->endGroup();
}

void TFmQORWykLadWTleOkno::WczytajUstawieniaOkna()
{
    TFmQORWDBase::WczytajUstawienia(FLista.PodajKluczRejestru());
    TMSections& sekcje = HdTabela->GetSections();
    sekcje.BeginUpdate();
    QString sortowanie;
    bool rosnaco = true;
    try {
        UtworzKolumnyNaglowka();
        WczytajKolumnyZRejestru(sortowanie, rosnaco);
    } catch (...) {
        sekcje.EndUpdate();
        throw;
    }
    sekcje.EndUpdate();
    if (!sortowanie.isEmpty())
        FLista.PodajUstawienia().UstawSortowanieWgNazwy(sortowanie, rosnaco);
}

void TFmQORWykLadWTleOkno::ZapiszUstawieniaOkna()
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    ZapiszKolumnyWRejestrze(u.PodajNazweSortowania(), u.CzyRosnaco());
    TFmQORWDBase::ZapiszUstawienia(FLista.PodajKluczRejestru());
}

int TFmQORWykLadWTleOkno::ShowModal()
{
    UstawTytulOkna();
    return TFmQORWDDlgBase::ShowModal();
}

void TFmQORWykLadWTleOkno::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    if (FPierwszePokazanie) {
        FPierwszePokazanie = false;
        PrzeladujWykaz(false);
    }
}

void TFmQORWykLadWTleOkno::done(int wynik)
{
    TimerWykLadWTle->stop();
    FIndeksKompletny = false;
    FLista.ZatrzymajWczytywanie();
    TFmQORWDDlgBase::done(wynik);
}

void TFmQORWykLadWTleOkno::UstawTytulOkna()
{
    setWindowTitle(FLista.PodajNaglowek(FIndeksKompletny, FWierszeWTytule));
    // The hourglass stays until the index is complete.
    if (FIndeksKompletny)
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
}

void TFmQORWykLadWTleOkno::PrzeladujWykaz(bool /*odswiezFiltry*/, int drugiKlucz, int id)
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    for (int i = 0; i < u.PodajLiczbeKolumn(); ++i)
        u.PodajKolumne(i)->Pokazana = false;
    const TMSections& sekcje = HdTabela->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (sekcje.GetItem(i)->GetVisible())
            if (TQORWykLadWTle_Kolumna* k = u.ZnajdzKolumne(sekcje.GetItem(i)->GetName()))
                k->Pokazana = true;
    FOpoznionePrzeladowanie = QDateTime();
    FIndeksKompletny = false;
    FWierszeWTytule = 0;
    UstawTytulOkna();
    int biezacy = GrTabela->GetRow();
    int gorny = std::max(GrTabela->rowAt(0), 0);
    int liczba = GrTabela->GetRowCount();
    FLista.RozpocznijWczytywanie(biezacy, gorny, liczba, WidoczneWiersze(), drugiKlucz, id);
    if (liczba != GrTabela->GetRowCount())
        GrTabela->SetRowCount(liczba);
    if (gorny >= 0 && gorny < liczba)
        GrTabela->scrollTo(GrTabela->model()->index(gorny, 0), QAbstractItemView::PositionAtTop);
    if (biezacy != GrTabela->GetRow())
        GrTabela->SetRow(biezacy);
    TimerWykLadWTle->start();
}

void TFmQORWykLadWTleOkno::ZaplanujPrzeladowanie()
{
    FOpoznionePrzeladowanie = QDateTime::currentDateTime();
}

void TFmQORWykLadWTleOkno::TimerWykLadWTleTimer()
{
    TimerWykLadWTle->stop();
    int biezacy = GrTabela->GetRow();
    int gorny = std::max(GrTabela->rowAt(0), 0);
    int liczba = GrTabela->GetRowCount();
    bool odswiez = false;
    bool podsumowania = false;
    FLista.Synchronizuj(biezacy, gorny, liczba, odswiez, podsumowania, WidoczneWiersze());
    FLista.SprawdzWatki();
    if (liczba != GrTabela->GetRowCount())
        GrTabela->SetRowCount(liczba);
    if (gorny >= 0 && gorny < liczba && gorny != GrTabela->rowAt(0))
        GrTabela->scrollTo(GrTabela->model()->index(gorny, 0), QAbstractItemView::PositionAtTop);
    if (biezacy != GrTabela->GetRow())
        GrTabela->SetRow(biezacy);
    if (odswiez)
        GrTabela->Repaint();
    if (podsumowania) {
        GrSumy->setVisible(FLista.CzyPodsumowaniaPokazane());
        GrSumy->SetRowCount(FLista.CzyPodsumowaniaPokazane() ? 1 : 0);
        GrSumy->Repaint();
    }
    const bool kompletny = FLista.CzyIndeksKompletny() && !FLista.CzyWczytuje();
    if (kompletny != FIndeksKompletny || FLista.PodajLiczbeWierszy() != FWierszeWTytule) {
        FIndeksKompletny = kompletny;
        FWierszeWTytule = FLista.PodajLiczbeWierszy();
        UstawTytulOkna();
    }
    if (FOpoznionePrzeladowanie.isValid() &&
        FOpoznionePrzeladowanie.msecsTo(QDateTime::currentDateTime()) >= 1000)
        PrzeladujWykaz(false);
    TimerWykLadWTle->start();
}

void TFmQORWykLadWTleOkno::HdTabelaSectionClick(TMSection* sekcja)
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    const TQORWykLadWTle_Kolumna* k = sekcja ? u.ZnajdzKolumne(sekcja->GetName()) : nullptr;
    if (!k || !k->Sortowalna)
        return;
    // The same column again turns the order round; another starts in its own default order.
    const bool rosnaco = u.PodajKolumneSortowania() == k->Id ? !u.CzyRosnaco() : k->DomyslnieRosnaco;
    u.UstawSortowanie(k->Id, rosnaco);
    PrzeladujWykaz(false);
}

bool TFmQORWykLadWTleOkno::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    const TQORWykLadWTle_DzialanieOkna& d = FLista.PodajDzialanieOkna();
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona || !FIndeksKompletny)
            return false;
        if (d.Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego) {
            if (!FLista.WybierzWiersz(GrTabela->GetRow(), this))
                return false;
        } else if (!d.CzyMoznaZatwierdzic(FLista.PodajLiczbeZaznaczonych()) ||
                   !FLista.SprawdzZaznaczenie(this))
            return false;
        UstawWynikModalny(TOknoWykLadWTle::Zatwierdzono);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("BezWyboru"))) {
        if (akcjaDozwolona)
            UstawWynikModalny(TOknoWykLadWTle::BezWyboru);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (akcjaDozwolona)
            UstawWynikModalny(TOknoWykLadWTle::Anulowano);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

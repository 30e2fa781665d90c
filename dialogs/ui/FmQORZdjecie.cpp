#include "dialogs/ui/FmQORZdjecie.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/ui/FmQORFormularzKraju.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/ZdjecieTowaru.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstZdjecia(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZdje"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

QString NazwaPlikuBezKatalogu(const QString& tekst)
{
    return tekst.mid(tekst.lastIndexOf(u'\\') + 1).trimmed();
}

// The comparison value of a file name's character at a position; 0 past its end.
int WartoscZnaku(const QString& nazwa, int pozycja)
{
    return pozycja < nazwa.size() ? TQORBuforTowarow::WartoscZnakuDoPorownania(nazwa.at(pozycja)) : 0;
}
} // namespace

TFmQORZdjecie::TFmQORZdjecie(QWidget* owner, int rodzaj, bool wybor, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Wybor(wybor), Rodzaj(rodzaj)
{
    setObjectName(u"FmQORZdjecie"_s);
    setWindowTitle(TekstZdjecia("Caption", "Zdjęcie towaru"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(345, 239);
    resize(345, 239);
    PanWszystko = new QFrame(PodajObszar());
    PanWszystko->setObjectName(u"PanWszystko"_s);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(PanWszystko);
    QFont arial(u"Arial"_s);
    LblZdjecie = new QLabel(PanWszystko);
    LblZdjecie->setObjectName(u"LblZdjecie"_s);
    LblZdjecie->setFont(arial);
    LblZdjecie->setStyleSheet(u"color: navy;"_s);
    LblZdjecie->move(8, 8);
    LblBlad = new QLabel(TekstZdjecia("LblBladCaption", "błąd odczytu"), PanWszystko);
    LblBlad->setObjectName(u"LblBlad"_s);
    LblBlad->setFont(arial);
    LblBlad->setStyleSheet(u"color: rgb(239, 31, 31);"_s);
    LblBlad->move(6, 24);
    LblBlad->hide();
    Image = new QLabel(PanWszystko);
    Image->setObjectName(u"Image"_s);
    Image->setAlignment(Qt::AlignCenter);
    Image->setGeometry(8, 32, 153, 153);
    PanLista = new QFrame(PanWszystko);
    PanLista->setObjectName(u"PanLista"_s);
    PanLista->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanLista->setGeometry(168, 8, 161, 177);
    auto* lista = new QVBoxLayout(PanLista);
    lista->setContentsMargins(1, 1, 1, 1);
    lista->setSpacing(0);
    HdLista = new TMHeader(PanLista);
    HdLista->setObjectName(u"HdLista"_s);
    HdLista->GetSections().Add(u"NazwaPliku"_s, TekstZdjecia("HdListaSections1Title", "Dostępne pliki"), 50,
                               true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    HdLista->setStretchLastSection(true);
    lista->addWidget(HdLista);
    GrZnajdz = new TMTextGrid(PanLista, HdLista, u"GrZnajdz"_s);
    GrZnajdz->SetRowCount(1);
    GrZnajdz->setEnabled(false);
    GrZnajdz->setFocusPolicy(Qt::NoFocus);
    GrZnajdz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrZnajdz->setFixedHeight(GrZnajdz->verticalHeader()->defaultSectionSize() + 4);
    GrZnajdz->OnGetText = [this](int, int, QString& t) {
        t = TekstSzukania + (KursorWidoczny && GrLista->hasFocus() ? u"|"_s : QString());
    };
    // The find line is disabled, yet it must read as a typed field, not as a greyed one.
    GrZnajdz->OnGetColors = [this](int kolumna, int wiersz, QColor& tlo, QColor& tekst) {
        tekst = QColor(255, 0, 0);
        tlo = palette().color(kolumna == 0 && wiersz == 0 ? QPalette::Base : QPalette::Button);
    };
    lista->addWidget(GrZnajdz);
    GrLista = new TMTextGrid(PanLista, HdLista, u"GrLista"_s);
    GrLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrLista->setShowGrid(false);
    lista->addWidget(GrLista, 1);
    GrLista->OnGetText = [this](int, int r, QString& t) {
        if (r == 0)
            t = TekstZdjecia("Txt", "<nie wybrano>");
        else if (r - 1 < Pliki.size())
            t = Pliki.at(r - 1);
    };
    GrLista->OnSelectCell = [this](int, int r) {
        if (!Szukanie) {
            KasujPrzeszukiwarke(false);
            UstawStanKontrolek();
        }
        Biezacy = r - 1 >= 0 && r - 1 < Pliki.size() ? r - 1 : -1;
        PokazWybraneZdjecie();
    };
    // A double click on a row chooses it, as Enter there does: a clerk takes one for the other.
    GrLista->OnCellClick = [this](int, int r, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                  bool podwojnie) {
        if (podwojnie && przycisk == Qt::LeftButton && r >= 0 && Wybor)
            StatBar->ButtonByName(u"OK"_s).DoClick();
    };
    GrLista->OnKeyDown = [this](QKeyEvent* klawisz, bool& obsluzony) {
        const QString tekst = klawisz->text();
        if (tekst.size() != 1 || klawisz->modifiers().testFlag(Qt::ControlModifier))
            return;
        const QChar znak = tekst.at(0);
        if (znak.unicode() < 32 && znak.unicode() != 8)
            return;
        obsluzony = true;
        Wpisz(znak);
    };
    // Leaving the list ends the search at once, not only at the next tick of the timer.
    FWyjscieZListy = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* stara, QWidget*) {
        if (stara == GrLista)
            KasujPrzeszukiwarke(false);
    });
    TimerKasowaniePrzeszukiwarki = new QTimer(this);
    TimerKasowaniePrzeszukiwarki->setObjectName(u"TimerKasowaniePrzeszukiwarki"_s);
    TimerKasowaniePrzeszukiwarki->setInterval(300);
    connect(TimerKasowaniePrzeszukiwarki, &QTimer::timeout, this,
            [this] { TimerKasowaniePrzeszukiwarkiTimer(); });

    TMStatusButton* ok = StatBar->AddButton(
        u"OK"_s, TekstZdjecia("StatBarButtons1Text_00005", "Używaj tego zdjęcia"), QKeySequence(Qt::Key_F2));
    ok->SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, TekstZdjecia("StatBarButtons1Text_00006", "Bez zmian"),
                       QKeySequence(Qt::Key_Escape));
    KasujPrzeszukiwarke(true);
}

TFmQORZdjecie::~TFmQORZdjecie()
{
    // The dialog's focus moves as it goes; the search it would clear is gone by then.
    disconnect(FWyjscieZListy);
}

void TFmQORZdjecie::KasujPrzeszukiwarke(bool pelne)
{
    const bool byl = !TekstSzukania.isEmpty();
    TekstSzukania.clear();
    if (pelne) {
        CzasOstatniegoZnaku = QDateTime();
        KursorWidoczny = false;
    }
    if (byl && GrZnajdz != nullptr)
        GrZnajdz->viewport()->update();
}

void TFmQORZdjecie::DodajPliki(const QString& rozszerzenie)
{
    const QDir katalog(Katalog);
    for (const QFileInfo& plik :
         katalog.entryInfoList({u"*."_s + rozszerzenie}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString nazwa = NazwaPlikuBezKatalogu(plik.fileName());
        const auto miejsce =
            std::lower_bound(Pliki.begin(), Pliki.end(), nazwa, [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        if (miejsce == Pliki.end() || miejsce->compare(nazwa, Qt::CaseInsensitive) != 0)
            Pliki.insert(miejsce, nazwa);
    }
}

void TFmQORZdjecie::OstrzezOBrakuKatalogu()
{
    TxTools::MsgBox(TekstZdjecia("str", "Nie skonfigurowano poprawnie katalogu zdjęć."),
                    TekstZdjecia("TxToolsMsgBoxstrc_str", "Obsługa zdjęć wyłączona"),
                    TxTools::mbOK | TxTools::mbIconWarning);
}

bool TFmQORZdjecie::WczytajListe(const QString& plik)
{
    Pliki.clear();
    if (!Wykazy->PodajKatalogZdjec(Rodzaj, &Katalog)) {
        OstrzezOBrakuKatalogu();
        return false;
    }
    for (const char* rozszerzenie : {"jpg", "gif", "png", "bmp"})
        DodajPliki(QString::fromLatin1(rozszerzenie));
    Biezacy = -1;
    // A stored name that is no bare file name stands for no picture of the folder.
    const QString szukany = plik.trimmed();
    if (!CzyNazwaZdjeciaTowaru(szukany))
        return true;
    for (int i = 0; i < Pliki.size(); ++i)
        if (Pliki.at(i).trimmed().compare(szukany, Qt::CaseInsensitive) == 0) {
            Biezacy = i;
            break;
        }
    return true;
}

void TFmQORZdjecie::PokazWybraneZdjecie()
{
    QString nazwa;
    bool wczytane = false;
    Obraz = QPixmap();
    if (Biezacy >= 0 && Biezacy < Pliki.size()) {
        nazwa = Pliki.at(Biezacy).trimmed();
        QPixmap obraz;
        try {
            wczytane = CzyNazwaZdjeciaTowaru(nazwa) && Wykazy->WczytajZdjecie(Rodzaj, nazwa, &obraz, true);
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
        if (wczytane)
            Obraz = obraz;
    }
    PokazObraz();
    LblZdjecie->setText(nazwa);
    LblZdjecie->adjustSize();
    LblBlad->setVisible(!nazwa.isEmpty() && !wczytane);
    Image->setVisible(wczytane);
}

void TFmQORZdjecie::PokazObraz()
{
    const QSize bok = Image->size();
    if (Obraz.isNull() || bok.isEmpty()) {
        Image->clear();
        return;
    }
    Image->setPixmap(Obraz.width() > bok.width() || Obraz.height() > bok.height()
                         ? Obraz.scaled(bok, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : Obraz);
}

void TFmQORZdjecie::FormResize()
{
    if (CzyTrwaSkalowanie())
        return;
    const int s8 = TQORBazaDanych::SkalujOdleglosc(8);
    const int wszerz = width() - (Image->x() + TQORBazaDanych::SkalujOdleglosc(Wybor ? 174 : 16));
    const int wdol = PanWszystko->height() - (Image->y() + s8);
    const int bok = std::max(0, std::min(wszerz, wdol));
    Image->resize(bok, bok);
    PanLista->setVisible(Wybor);
    const int lewy = Image->x() + bok + s8;
    PanLista->setGeometry(lewy, s8, std::max(0, width() - (lewy + TQORBazaDanych::SkalujOdleglosc(16))),
                          std::max(0, PanWszystko->height() - 2 * s8));
    PokazObraz();
}

void TFmQORZdjecie::resizeEvent(QResizeEvent* zdarzenie)
{
    TFmQORWDDlgBase::resizeEvent(zdarzenie);
    FormResize();
}

void TFmQORZdjecie::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    FormResize();
    TimerKasowaniePrzeszukiwarki->start();
}

void TFmQORZdjecie::hideEvent(QHideEvent* zdarzenie)
{
    TimerKasowaniePrzeszukiwarki->stop();
    TFmQORWDDlgBase::hideEvent(zdarzenie);
}

bool TFmQORZdjecie::ZawezZakres(int& pierwszy, int& ostatni, QChar znak, int pozycja) const
{
    const int szukana = TQORBuforTowarow::WartoscZnakuDoPorownania(znak);
    // The list is sorted, so the entries of one character at the position stand together.
    int odcinki = 0;
    for (int i = pierwszy; i <= ostatni && odcinki < 256; ++odcinki) {
        const int wartosc = WartoscZnaku(Pliki.at(i), pozycja);
        int koniec = i;
        while (koniec + 1 <= ostatni && WartoscZnaku(Pliki.at(koniec + 1), pozycja) == wartosc)
            ++koniec;
        if (wartosc == szukana) {
            pierwszy = i;
            ostatni = koniec;
            return true;
        }
        i = koniec + 1;
    }
    return false;
}

int TFmQORZdjecie::Szukaj(QString& tekst, int wPrzeciwnymRazie) const
{
    int pierwszy = 0;
    int ostatni = int(Pliki.size()) - 1;
    int zgodne = 0;
    while (zgodne < tekst.size() && !tekst.at(zgodne).isNull() &&
           ZawezZakres(pierwszy, ostatni, tekst.at(zgodne), zgodne))
        ++zgodne;
    tekst.truncate(zgodne);
    return zgodne == 0 ? wPrzeciwnymRazie : pierwszy;
}

void TFmQORZdjecie::Wpisz(QChar znak)
{
    if (Pliki.isEmpty()) {
        KasujPrzeszukiwarke(false);
        return;
    }
    const bool cofnij = znak.unicode() == 8;
    if ((cofnij || znak == u' ') && TekstSzukania.isEmpty())
        return;
    CzasOstatniegoZnaku = QDateTime::currentDateTime();
    if (cofnij)
        TekstSzukania.chop(1);
    else
        TekstSzukania += znak;
    Szukanie = true;
    try {
        const int indeks = Szukaj(TekstSzukania, GrLista->GetRow() - 1);
        CzasOstatniegoZnaku = QDateTime::currentDateTime();
        GrLista->SetRow(indeks + 1);
    } catch (...) {
        Szukanie = false;
        throw;
    }
    Szukanie = false;
    DostosujKontrolke(GrZnajdz);
    UstawStanKontrolek();
}

void TFmQORZdjecie::TimerKasowaniePrzeszukiwarkiTimer()
{
    if (PodajWynikModalny() != 0)
        return;
    if (QApplication::activeWindow() == this) {
        KursorWidoczny = !KursorWidoczny;
        const int sekundy = std::clamp(UstawieniaWykazow::Opcje().Timeout, 1, 59);
        if (PodajAktywnaKontrolke() == GrLista) {
            if (CzasOstatniegoZnaku.isValid() &&
                CzasOstatniegoZnaku.addSecs(sekundy) < QDateTime::currentDateTime())
                KasujPrzeszukiwarke(false);
        } else
            KasujPrzeszukiwarke(false);
    } else {
        if (TekstSzukania.isEmpty() && !KursorWidoczny)
            return;
        KasujPrzeszukiwarke(false);
        KursorWidoczny = false;
    }
    GrZnajdz->viewport()->update();
}

void TFmQORZdjecie::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrLista && !ctrl && Wybor) {
        przejdzDalej = false;
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORZdjecie::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrLista && Wybor) {
        GrLista->SetRowCount(int(Pliki.size()) + 1);
        const bool szukanie = std::exchange(Szukanie, true);
        GrLista->SetRow(Biezacy + 1);
        Szukanie = szukanie;
        GrLista->viewport()->update();
    } else if (kontrolka == GrZnajdz) {
        GrZnajdz->viewport()->update();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORZdjecie::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s)) {
        ok->SetVisible(Wybor);
        ok->SetEnabled(Wybor);
    }
    if (TMStatusButton* anuluj = bar->FindButton(u"Anuluj"_s))
        anuluj->SetText(Wybor ? TekstZdjecia("BText", "Bez zmian") : TekstZdjecia("BText_00001", "Powrót"));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORZdjecie::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // A preview has nothing to confirm.
    if (przycisk->HasName(u"OK"_s) && !Wybor)
        return false;
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZdjecie::PokazZdjecie(TDmQORWDWykazy* wykazy, QString& plik, bool wybor, int rodzaj)
{
    if (wykazy == nullptr)
        return false;
    // A key that opens nothing says why: the installation names no picture folder of the kind, or it is gone.
    if (!wykazy->PodajKatalogZdjec(rodzaj, nullptr)) {
        OstrzezOBrakuKatalogu();
        return false;
    }
    const QString klucz = wybor ? u"Okna\\ZdjecieWybor"_s : u"Okna\\ZdjeciePowiekszenie"_s;
    auto okno = std::make_unique<TFmQORZdjecie>(nullptr, rodzaj, wybor, wykazy);
    okno->WczytajUstawienia(klucz);
    okno->FormResize();
    if (!okno->WczytajListe(plik))
        return false;
    okno->DostosujWszystkieKontrolki();
    okno->PokazWybraneZdjecie();
    if (rodzaj == 1)
        okno->setWindowTitle(TekstZdjecia("Caption_00001", "Zdjęcie flagi"));
    const bool ok = okno->ShowModal() == 1 && wybor;
    if (ok)
        plik = okno->Biezacy >= 0 && okno->Biezacy < okno->Pliki.size()
                   ? NazwaPlikuBezKatalogu(okno->Pliki.at(okno->Biezacy))
                   : QString();
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORZdjecie::Zarejestruj()
{
    TOknaPomocniczeTowaru::UstawPokazZdjecie(
        [](TDmQORWDWykazy* wykazy, int rodzaj, QString& plik, bool wybor) {
            return PokazZdjecie(wykazy, plik, wybor, rodzaj);
        });
    TFmQORFormularzKraju::UstawPokazZdjecie(&TFmQORZdjecie::PokazZdjecie);
}

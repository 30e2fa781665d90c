#include "config/ui/FmQORLiczbaKasKasix7.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORPrzerwanie.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace FmQORLiczbaKasKasix7_detail
{
const QString SekcjaLKP7 = QStringLiteral("QorWyDok_FQorLKP7");
const QString KluczOknaLKP7 = QStringLiteral("Okna\\TrybPracyKASIX7");
constexpr int ParametrKasix7 = 727;
constexpr int ParametrDromix = 728;

QString TekstLKP7(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(SekcjaLKP7, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

TFmQORLiczbaKasKasix7::TWeryfikacjaSerwisowa& WeryfikacjaSerwisowa()
{
    static TFmQORLiczbaKasKasix7::TWeryfikacjaSerwisowa weryfikacja;
    return weryfikacja;
}

[[maybe_unused]] const bool ZgloszonyPunktWeryfikacjaSerwisowa =
    PunktyRejestracji::Zglos(QStringLiteral("TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa"),
                             [] { return bool(WeryfikacjaSerwisowa()); });

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLabel* PanelLiczby(QWidget* rodzic, const char* nazwa)
{
    auto* p = new QLabel(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p->setAutoFillBackground(true);
    p->setBackgroundRole(QPalette::Base);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    p->setFont(f);
    p->setMinimumWidth(80);
    p->setMargin(4);
    return p;
}
} // namespace FmQORLiczbaKasKasix7_detail

using namespace FmQORLiczbaKasKasix7_detail;

void TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa(TWeryfikacjaSerwisowa weryfikacja)
{
    WeryfikacjaSerwisowa() = std::move(weryfikacja);
}

TFmQORLiczbaKasKasix7::TFmQORLiczbaKasKasix7(QWidget* owner, bool kasix7, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Kasix7(kasix7)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(16, 12, 16, 12);

    LblJakoDrukarki1 = Etykieta(obszar, "LblJakoDrukarki1",
                                TekstLKP7("LblJakoDrukarki1Caption", "Liczba stanowisk Kasix 7 Online"));
    LblJakoDrukarki2 = Etykieta(obszar, "LblJakoDrukarki2",
                                TekstLKP7("LblJakoDrukarki2Caption", "(pracujących bezpośrednio na bazie Qorvana)"));
    LblJakoKasy1 =
        Etykieta(obszar, "LblJakoKasy1", TekstLKP7("LblJakoKasy1Caption", "Liczba samodzielnych kas Kasix 7"));
    LblJakoKasy2 = Etykieta(obszar, "LblJakoKasy2",
                            TekstLKP7("LblJakoKasy2Caption", "(komunikujących się z Qorvanaem przez pliki)"));
    for (QLabel* l : {LblJakoDrukarki1, LblJakoDrukarki2, LblJakoKasy1, LblJakoKasy2})
        l->setAlignment(Qt::AlignHCenter);
    PanJakoDrukarki = PanelLiczby(obszar, "PanJakoDrukarki");
    PanJakoKasy = PanelLiczby(obszar, "PanJakoKasy");
    SbJakoKasy = new QToolButton(obszar);
    SbJakoKasy->setObjectName(QStringLiteral("SbJakoKasy"));
    SbJakoKasy->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    SbJakoDrukarki = new QToolButton(obszar);
    SbJakoDrukarki->setObjectName(QStringLiteral("SbJakoDrukarki"));
    SbJakoDrukarki->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    connect(SbJakoKasy, &QToolButton::clicked, this, [this] { SbJakoKasyClick(); });
    connect(SbJakoDrukarki, &QToolButton::clicked, this, [this] { SbJakoDrukarkiClick(); });

    auto* strony = new QGridLayout();
    strony->setHorizontalSpacing(24);
    strony->addWidget(LblJakoDrukarki1, 0, 0);
    strony->addWidget(LblJakoDrukarki2, 1, 0);
    strony->addWidget(PanJakoDrukarki, 2, 0, 2, 1, Qt::AlignHCenter);
    strony->addWidget(SbJakoKasy, 2, 1);
    strony->addWidget(SbJakoDrukarki, 3, 1);
    strony->addWidget(LblJakoKasy1, 0, 2);
    strony->addWidget(LblJakoKasy2, 1, 2);
    strony->addWidget(PanJakoKasy, 2, 2, 2, 1, Qt::AlignHCenter);
    auto* obrazDrukarki = new QLabel(obszar);
    obrazDrukarki->setObjectName(QStringLiteral("ImgDrukarka"));
    obrazDrukarki->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* obrazKasy = new QLabel(obszar);
    obrazKasy->setObjectName(QStringLiteral("ImgKasa"));
    obrazKasy->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    strony->addWidget(obrazDrukarki, 4, 0, Qt::AlignHCenter);
    strony->addWidget(obrazKasy, 4, 2, Qt::AlignHCenter);
    uklad->addLayout(strony);
    uklad->addSpacing(8);

    LblDrukarek = Etykieta(obszar, "LblDrukarek",
                           TekstLKP7("LblDrukarekCaption", "Liczba urządzeń na liście drukarek fiskalnych"));
    PanDrukarek = PanelLiczby(obszar, "PanDrukarek");
    LblKas = Etykieta(obszar, "LblKas", TekstLKP7("LblKasCaption", "Liczba urządzeń na liście kas fiskalnych"));
    PanKas = PanelLiczby(obszar, "PanKas");
    auto* listy = new QGridLayout();
    listy->addWidget(LblDrukarek, 0, 0);
    listy->addWidget(PanDrukarek, 0, 1);
    listy->addWidget(LblKas, 1, 0);
    listy->addWidget(PanKas, 1, 1);
    listy->setColumnStretch(2, 1);
    uklad->addLayout(listy);

    auto* linia = new QFrame(obszar);
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(linia);
    const char* const uwagi[6][2] = {
        {"LblUwaga1Caption",
         "Uwaga: zmiana sposobu korzystania ze stanowiska Kasix 7 oznacza konieczność odpowiedniego"},
        {"LblUwaga2Caption", "skonfigurowania stanowisk i przeglądnięcia całej konfiguracji. Nadmiarowe urządzenia "
                             "znikają z listy kas"},
        {"LblUwaga3Caption",
         "lub drukarek, wg kolejności ID począwszy od najwyższego. Dokumenty (paragony, wpłaty, wypłaty itp.)"},
        {"LblUwaga4Caption", " nie są przenoszone, a stanowisko po zmianie trybu ma inną wartość ID niż wcześniej."},
        {"LblUwaga5Caption",
         "Dlatego radzimy zmieniać tę część konfiguracji podczas tworzenia nowej instalacji, lub po zakończeniu"},
        {"LblUwaga6Caption", "okresu rozliczeniowego, przy okazji inicjacji bazy danych."},
    };
    QFont kursywa(QStringLiteral("Arial"));
    kursywa.setItalic(true);
    for (int i = 0; i < 6; ++i) {
        const QByteArray nazwa = "LblUwaga" + QByteArray::number(i + 1);
        LblUwaga[i] = Etykieta(obszar, nazwa.constData(), TekstLKP7(uwagi[i][0], uwagi[i][1]));
        LblUwaga[i]->setFont(kursywa);
        LblUwaga[i]->setStyleSheet(QStringLiteral("color: maroon"));
        uklad->addWidget(LblUwaga[i]);
    }
    uklad->setSpacing(2);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Rezygnacja ze zmian"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("JakoKasy"), QString(), QKeySequence(Qt::Key_Right), false);
    StatBar->AddButton(QStringLiteral("JakoDrukarki"), QString(), QKeySequence(Qt::Key_Left), false);
    setWindowTitle(TekstLKP7("Caption", "Tryb pracy stanowisk Kasix 7"));
    PrzetlumaczPrzyciski(SekcjaLKP7, {QStringLiteral("PrevCtrl"), QStringLiteral("NextCtrl"), QStringLiteral("Enter"),
                                  QStringLiteral("CtrlEnter"), QStringLiteral("OK"), QStringLiteral("Anuluj")});

    Kasix7Poczatkowo = Kasix7Obecnie = Wykazy->PodajParametr(ParametrKasix7)->GetAsInteger();
    DromixPoczatkowo = DromixObecnie = Wykazy->PodajParametr(ParametrDromix)->GetAsInteger();
    if (!Kasix7)
        UstawTekstyDromix();
    resize(sizeHint().expandedTo(QSize(Kasix7 ? 630 : 660, 369)));
    UstawRamkeStala();
}

void TFmQORLiczbaKasKasix7::UstawTekstyDromix()
{
    LblJakoDrukarki1->setText(TekstLKP7("iDostosujLblJakoDCaption_00001", "Liczba stanowisk Novitus Next i mPOS Online"));
    LblJakoKasy1->setText(TekstLKP7("iDostosujLblJakoKCaption_00001", "Liczba samodzielnych kas Novitus Next i mPOS"));
    LblUwaga[0]->setText(TekstLKP7("iDostosujLblUwagaCaption_00001", "Uwaga: zmiana sposobu korzystania ze stanowiska "
                                                                 "Novitus Next, mPOS oznacza konieczność "
                                                                 "odpowiedniego"));
}

int TFmQORLiczbaKasKasix7::Wszystkie() const
{
    return Kasix7 ? Wykazy->PodajLiczbeStanowiskKasix7() : Wykazy->PodajLiczbeStanowiskDromix();
}

void TFmQORLiczbaKasKasix7::DostosujWszystkieKontrolki()
{
    PanJakoDrukarki->setText(QString::number(Wszystkie() - Obecnie()));
    PanJakoKasy->setText(QString::number(Obecnie()));
    const int kasy = Kasix7Obecnie + DromixObecnie;
    PanDrukarek->setText(QString::number(Wykazy->PodajLiczbeDrukarekFiskalnych(kasy)));
    PanKas->setText(QString::number(Wykazy->PodajLiczbeKasFiskalnych(kasy)));
    TFmQORWDDlgBase::DostosujWszystkieKontrolki();
    ModyfikujPrzyciski(StatBar);
}

void TFmQORLiczbaKasKasix7::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    SbJakoKasy->setEnabled(Obecnie() < Wszystkie());
    SbJakoDrukarki->setEnabled(Obecnie() > 0);
    bar->ButtonByName(QStringLiteral("OK")).SetEnabled(Obecnie() != Poczatkowo());
}

void TFmQORLiczbaKasKasix7::SbJakoKasyClick()
{
    if (Obecnie() < Wszystkie())
        ++Obecnie();
    DostosujWszystkieKontrolki();
}

void TFmQORLiczbaKasKasix7::SbJakoDrukarkiClick()
{
    if (Obecnie() > 0)
        --Obecnie();
    DostosujWszystkieKontrolki();
}

bool TFmQORLiczbaKasKasix7::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona || Obecnie() == Poczatkowo())
            return false;
        // Nothing changes without the service password: with no check registered there is nobody to confirm it.
        if (!WeryfikacjaSerwisowa())
            throw EQORPrzerwanie();
        WeryfikacjaSerwisowa()(*Wykazy);
        Wykazy->PodajParametr(Kasix7 ? ParametrKasix7 : ParametrDromix)->SetAsInteger(Obecnie());
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    const bool jakoKasy = przycisk->HasName(QStringLiteral("JakoKasy"));
    if (jakoKasy || przycisk->HasName(QStringLiteral("JakoDrukarki"))) {
        QToolButton* sb = jakoKasy ? SbJakoKasy : SbJakoDrukarki;
        if (!akcjaDozwolona || !sb->isEnabled())
            return false;
        KliknijPrzycisk(sb);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PokazTrybPracyStanowisk(TDmQORWDWykazy* wykazy, bool kasix7)
{
    TFmQORLiczbaKasKasix7 okno(nullptr, kasix7, wykazy);
    if (!kasix7)
        okno.setWindowTitle(TekstLKP7("TFmQORLiPokazFmCaption_00001", "Tryb pracy stanowisk Novitus Next i mPOS"));
    okno.WczytajUstawienia(KluczOknaLKP7);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(KluczOknaLKP7);
    return ok;
}

void ZarejestrujDialogTrybuPracyStanowisk()
{
    TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk(
        [](TDmQORWDWykazy& wykazy, int rodzaj) { return PokazTrybPracyStanowisk(&wykazy, rodzaj == 1); });
}

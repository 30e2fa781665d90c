#include "platform/qordb/ui/FmQORCzekanieNaZapis.h"

#include "platform/qordb/QORCzekanieNaZapis.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace FmQORCzekanieNaZapis_detail
{

// The main thread's watcher: the window for a wait that lasts, the events of the program's windows at every
// step of it.
class TObserwatorOkna : public TQORCzekanieNaZapis
{
public:
    bool Czekam(const QString& baza, int uplynaloMs, int limitMs) override
    {
        if (uplynaloMs < TFmQORCzekanieNaZapis::OpoznienieMs ||
            !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        // A wait met while this one's events run (another connection) goes on under this window.
        if (FWZdarzeniach)
            return FOkno == nullptr || !FOkno->GetAnulowano();
        if (!FOkno) {
            FOkno = std::make_unique<TFmQORCzekanieNaZapis>(baza, QApplication::activeWindow());
            FOkno->show();
        }
        FOkno->PokazCzas(uplynaloMs, limitMs);
        FWZdarzeniach = true;
        QCoreApplication::processEvents();
        FWZdarzeniach = false;
        return !FOkno->GetAnulowano();
    }

    void Koniec() override
    {
        if (!FWZdarzeniach)
            FOkno.reset();
    }

private:
    std::unique_ptr<TFmQORCzekanieNaZapis> FOkno;
    bool FWZdarzeniach = false;
};

} // namespace FmQORCzekanieNaZapis_detail

TFmQORCzekanieNaZapis::TFmQORCzekanieNaZapis(const QString& baza, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmQORCzekanieNaZapis"));
    setWindowTitle(QStringLiteral("Baza danych zajęta"));
    // Nothing else of the program may be used while it waits in the middle of a statement.
    setWindowModality(Qt::ApplicationModal);
    LbOpis = new QLabel(
        QStringLiteral("Inny program zapisuje teraz w bazie danych %1. Ten program czeka, aż tamten "
                       "skończy, aby zapisać swoje zmiany.\n\n„Anuluj” przerywa czekanie: to, "
                       "czego nie zapisano, nie zostanie zapisane.")
            .arg(baza),
        this);
    LbOpis->setObjectName(QStringLiteral("LbOpis"));
    LbOpis->setWordWrap(true);
    // Wide enough for a sentence a line, so that the text takes a few lines, not a narrow column.
    LbOpis->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    LbCzas = new QLabel(this);
    LbCzas->setObjectName(QStringLiteral("LbCzas"));
    auto* przyciski = new QDialogButtonBox(this);
    BtnAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    connect(BtnAnuluj, &QPushButton::clicked, this, &TFmQORCzekanieNaZapis::BtnAnulujClick);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LbOpis);
    uklad->addWidget(LbCzas);
    uklad->addWidget(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    PokazCzas(0, 0);
}

void TFmQORCzekanieNaZapis::Zarejestruj()
{
    static FmQORCzekanieNaZapis_detail::TObserwatorOkna obserwator;
    TQORCzekanieNaZapis::UstawDlaGlownegoWatku(&obserwator);
}

void TFmQORCzekanieNaZapis::PokazCzas(int uplynaloMs, int limitMs)
{
    // Whole seconds begun, so that the window never says it has waited for none.
    LbCzas->setText(
        QStringLiteral("Czekam %1 s (najdłużej %2 s).").arg((uplynaloMs + 999) / 1000).arg(limitMs / 1000));
}

void TFmQORCzekanieNaZapis::BtnAnulujClick()
{
    FAnulowano = true;
    BtnAnuluj->setEnabled(false);
    LbCzas->setText(QStringLiteral("Przerywam czekanie…"));
}

void TFmQORCzekanieNaZapis::reject()
{
    BtnAnulujClick();
}

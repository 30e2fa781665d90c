/*
 * Builds and shows the system's exceptions. The inner exception's text is taken at construction,
 * and ShowNow later joins it to the message and description for the message box. ShowExceptionNow
 * wraps a foreign exception in an EMException, so both kinds take the same path.
 */
#include "platform/korvel/MException.h"

#include "platform/korvel/xTools.h"

EMException::EMException(QString message, const std::exception* inner) : FMessage(std::move(message))
{
    if (inner) {
        if (auto* m = dynamic_cast<const EMException*>(inner))
            FInnerMessage = m->TekstDlaOperatora();
        else
            FInnerMessage = QString::fromUtf8(inner->what());
    }
}

const char* EMException::what() const noexcept
{
    // The returned pointer needs bytes that outlive the call, so they sit in a member; the next
    // what() replaces them.
    FWhat = MacMessage().toUtf8();
    return FWhat.constData();
}

QString EMException::PodajTytul() const
{
    return QStringLiteral("Błąd");
}

void EMException::Assign(const EMException& source)
{
    FMessage = source.FMessage;
    FInnerMessage = source.FInnerMessage;
}

void EMException::SetMessage(const QString& message)
{
    FMessage = message;
}

void EMException::ShowNow() const
{
    QString text = TekstDlaOperatora();
    for (const QString& more : {MacDescription(), MacInnerMessage()})
        if (!more.isEmpty() && more != text)
            text += QStringLiteral("\n\n") + more;
    static const int ikony[] = {TxTools::mbIconStop, TxTools::mbIconWarning, TxTools::mbIconInformation};
    const int rodzaj = PodajRodzaj();
    // A kind outside 0 to 2 gets the stop icon instead of reading past the table.
    TxTools::MsgBox(text, PodajTytul(), TxTools::mbOK | ikony[rodzaj >= 0 && rodzaj <= 2 ? rodzaj : 0]);
}

void EMException::ShowExceptionNow(const std::exception& e)
{
    if (auto* m = dynamic_cast<const EMException*>(&e))
        m->ShowNow();
    else
        EMException(QString::fromUtf8(e.what())).ShowNow();
}

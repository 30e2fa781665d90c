#include "platform/korvel/MException.h"

EMException::EMException(QString message, const std::exception* inner) : FMessage(std::move(message))
{
    if (inner) {
        if (auto* m = dynamic_cast<const EMException*>(inner))
            FInnerMessage = m->MacMessage();
        else
            FInnerMessage = QString::fromUtf8(inner->what());
    }
}

const char* EMException::what() const noexcept
{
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

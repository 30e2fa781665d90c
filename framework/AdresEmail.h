#pragma once

#include <QString>

// A plain e-mail address, as both the SMTP envelope and the desktop's mail program take it: a local part of
// the common characters, one '@' and a domain of letters, digits, hyphens and dots. Nothing that starts with
// '-' (an option to the mail program), names a mailto: link (which could attach files) or carries a blank or
// '>' (which would end the envelope's address and add parameters of the sender's choice) passes.
bool CzyPoprawnyAdresEmail(const QString& adres);

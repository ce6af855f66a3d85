/*
 * Joins the contact address and a fixed subject into a mailto link.
 */
#include "app/ContactMail.h"

const char* const ContactAddress = PASTILLON_CONTACT_ADDRESS;

std::string ContactMailUri(std::string_view address) {
    std::string uri = "mailto:";
    uri += address;
    uri += "?subject=A propos de Pastillon";
    return uri;
}

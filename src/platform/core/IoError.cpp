// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/IoError.h"

std::string ErrorInWords(int error) {
    switch (error) {
    // EPERM shares the words of EACCES. The phrases carry no capital and no full stop, because
    // callers set them inside a sentence: Reading puts one after the path and a colon and ends it
    // with ".", and SaveSettings puts one between brackets.
    case EACCES:
    case EPERM:
        return "accès refusé";
    case EROFS:
        return "support en lecture seule";
    case ENOSPC:
        return "disque plein";
#ifdef EDQUOT
    // Not every system defines this number, hence the guard around the case.
    case EDQUOT:
        return "quota de disque dépassé";
#endif
    case EFBIG:
        return "fichier trop grand : la limite de taille des fichiers est atteinte";
    case ENOENT:
        return "fichier introuvable";
    case ENOTDIR:
        return "un élément du chemin est un fichier, pas un dossier";
    case EISDIR:
        return "c'est un dossier";
    case ELOOP:
        return "trop de liens symboliques";
    case ENOMEM:
        return "mémoire insuffisante";
    case ENAMETOOLONG:
        return "nom de fichier trop long";
    case EAGAIN:
        return "fichier momentanément indisponible, verrouillé par un autre programme : "
               "réessayez plus tard";
    case EBUSY:
    case ETXTBSY:
        return "fichier occupé par un autre programme";
    // Error 0 lands here too, so a caller whose failure may have no number must test for 0 first,
    // as ReasonOf in KeptFile.cpp does.
    default:
        return "erreur d'entrée-sortie " + std::to_string(error);
    }
}

IoError IoError::Reading(const std::string& path, int error) {
    return IoError("« " + path + " » : " + ErrorInWords(error) + ".", error);
}

#pragma once

// What the print set-up says of the job before it prints: how many labels
// and sheets, and from which label of the first sheet; and where the next
// job may start once a job ended inside a sheet. The numbers come from the
// job's plan; showing them and asking are left to the window.

#include <cstdint>
#include <optional>
#include <string>

#include "labels/LabelLayout.h"

// "40 étiquettes, 2 planches, départ à l'étiquette 5": startLabel counted
// from 0, said from 1; UTF-8.
std::string JobSummaryText(int32_t labels, int32_t sheets, int32_t startLabel);

// The first free label of the last sheet once a job of labels labels from
// startLabel is printed on sheets of labelsPerSheet; nothing when the job
// printed nothing or filled its last sheet.
std::optional<int32_t> NextFreeLabel(int32_t labels, int32_t startLabel, int32_t labelsPerSheet);

// "La prochaine impression peut commencer à l'étiquette 9 de cette planche :
// la garder ?", next counted from 0, said from 1.
std::string NextFreeLabelQuestion(int32_t next);

// The title of the job of an extraction file (its name without the folder),
// which the print queue and the PDF show: "Étiquettes – responsables.csv";
// UTF-8.
std::string JobTitle(const std::string& fileName);

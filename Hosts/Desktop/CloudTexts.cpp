/*
 * Holds the host's sentences about cloud saves in a constant table, one row for a language, and
 * hands out the row of the language that the game uses at the moment of the call.
 */
#include "Hosts/Desktop/CloudTexts.h"

#include "Engine/Scene/Application.h"

namespace ombrelast {
namespace {

// In the order of `engine::Language`.
constexpr CloudTexts kTexts[] = {
    {"Cloud saves", "To use them, start the game with --cloud and a folder that it can write to.",
     "This profile differs from its copy in the cloud. Which one do you want to keep?", "This computer", "Cloud"},
    {"Sauvegardes dans le cloud", "Pour les utiliser, lancez le jeu avec --cloud et un dossier accessible en écriture.",
     "Ce profil diffère de sa copie dans le cloud. Lequel voulez-vous garder ?", "Cet ordinateur", "Cloud"},
    {"Salvataggi nel cloud", "Per usarli, avvia il gioco con --cloud e una cartella in cui possa scrivere.",
     "Questo profilo è diverso dalla sua copia nel cloud. Quale vuoi tenere?", "Questo computer", "Cloud"},
    {"Cloud-Spielstände", "Starte das Spiel dafür mit --cloud und einem beschreibbaren Ordner.",
     "Dieses Profil weicht von seiner Kopie in der Cloud ab. Welches möchtest du behalten?", "Dieser Computer",
     "Cloud"},
    {"Partidas en la nube", "Para usarlas, inicia el juego con --cloud y una carpeta en la que pueda escribir.",
     "Este perfil es distinto de su copia en la nube. ¿Cuál quieres conservar?", "Este ordenador", "Nube"},
};

}  // namespace

// The language's number is the row's index, with no check of its range. A new language therefore
// needs its row here, at the same place as in the enumeration, or the lookup would read another
// language's texts or run past the table. The reference stays valid, but it does not follow a
// later change of language.
const CloudTexts& CloudTexts::current() {
    return kTexts[static_cast<int>(engine::Application::getCurrentLanguage())];
}

}  // namespace ombrelast

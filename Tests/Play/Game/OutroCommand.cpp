// The short cut to the closing comic, which otherwise follows the last victory.

#include "Classes/Application/GameApplication.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

const Command kOutro("outro", [](Driver&, Line&) { GameApplication::sharedApplication().showOuttroComic(); });

}  // namespace
}  // namespace ombrelast

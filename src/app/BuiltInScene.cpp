/*
 * Creates a single object with an add-on loader and fills in its notices in three languages and
 * its download source. The add-on name is left unset here; MakeScene sets it afterwards, before
 * the scene runs.
 */
#include "app/BuiltInScene.h"

#include "addon_load/AddonLoader.h"
#include "engine/Scene.h"

namespace App {

namespace {
using Language::LanguageId;
using Language::LocalizedString;

// The parameters share one type, so texts passed in the wrong order still compile and would appear
// under the wrong language. Keep to English, Portuguese, Indonesian.
std::vector<LocalizedString> Texts(std::string en, std::string pt, std::string id) {
    return {{LanguageId::English, std::move(en)},
            {LanguageId::Portuguese, std::move(pt)},
            {LanguageId::Indonesian, std::move(id)}};
}
}  // namespace

// The returned reference points to a component of the scene's object, so it must not be used after
// the scene is gone.
AddonLoad::AddonLoader& BuildBuiltInScene(Engine::Scene& scene, const std::string& serverPath) {
    auto& object = scene.CreateObject("AddonLoader");
    auto& loader = object.AddComponent<AddonLoad::AddonLoader>();
    loader.mineNotInstallMessageBoxLocalizedStrings =
        Texts("Minecraft is not installed", "O Minecraft não está instalado",
              "Minecraft tidak terpasang");
    loader.noAccsesMessageBoxLocalizedStrings = Texts(
        "No access to storage", "Sem acesso ao armazenamento", "Tidak ada akses ke penyimpanan");
    loader.diskIsFullMessageBoxLocalizedStrings = Texts(
        "Not enough free space", "Espaço livre insuficiente", "Ruang penyimpanan tidak cukup");
    loader.connectionErrorMessageBoxLocalizedStrings =
        Texts("No internet connection", "Sem conexão com a internet", "Tidak ada koneksi internet");
    loader.fileDeletedOrMovedMessageBoxLocalizedStrings =
        Texts("The file was deleted or moved, install it again",
              "O arquivo foi excluído ou movido, instale novamente",
              "File telah dihapus atau dipindahkan, pasang lagi");
    loader.unknownErrorMessageBoxLocalizedStrings =
        Texts("Something went wrong, try again", "Algo deu errado, tente novamente",
              "Terjadi kesalahan, coba lagi");
    loader.serverPath = serverPath;
    // An empty path selects the packaged assets, and any other text selects the server, so the two
    // fields agree from the start.
    loader.isLoadFromServer = !serverPath.empty();
    return loader;
}

}  // namespace App

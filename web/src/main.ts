// The page: the desktop's main window in a browser tab, each part drawn from what the module
// answers. The page decides nothing about a number: key filters, couplings, validation,
// calculation, files and pictures are the module's.
import { bindCalculation, setCalculationHooks } from "./calculation";
import { bindDocuments, offerDraftsOnce, setDocumentHooks, showDraftProblem } from "./documents";
import { $ } from "./dom";
import { EXAMPLES } from "./examples";
import { bindEc7 } from "./ec7";
import { bindEditCommands } from "./edit_commands";
import { startDrafts } from "./drafts";
import { bindFields, showFields } from "./fields";
import { bindFirmDrawings } from "./firm_drawings";
import { bindHelp } from "./help";
import { bindInView } from "./in_view";
import { bindLayerGrid, postPendingCell, resetLayers, showLayers } from "./layer_grid";
import { bindMessages, showError } from "./messages";
import { Tervana } from "./module";
import { bindNormativeGrid, postPendingNormativeCell, showCalculationPage } from "./normative_grid";
import { bindPictures, showCrossSection } from "./pictures";
import { bindReport } from "./report";
import { bindResults, showResults } from "./results";
import { bindSettings, loadSettings, storedSettings } from "./settings";
import { bindSheet } from "./sheet";
import { app, changed, readProject } from "./state";
import { bindTabs, selectTab } from "./tabs";
import { bindTextFile, fillLengthRange } from "./text_file";
import { bindUserPile } from "./user_pile";
import { bindVariants } from "./variants";
import { bindWindows } from "./windows";
import { bindWorkbooks } from "./workbook";

const MODULE_MISSING =
  "Nie można uruchomić modułu obliczeniowego. Plik tervana.js musi leżeć w tym samym folderze co " +
  "ta strona, a przeglądarka musi obsługiwać WebAssembly (każda aktualna przeglądarka je " +
  "obsługuje). Pobierz program dla przeglądarki ponownie i otwórz stronę z jego folderu.";

const postPending = (): boolean => postPendingCell() && postPendingNormativeCell();

// A new or opened project on every card: the card "Dane" with the focus on the title (a new
// project) or on the first layer (an opened one).
function showProject(focus: "title" | "layers"): void {
  showFields();
  resetLayers();
  showResults();
  fillLengthRange(app.tv.results(-1));
  selectTab("tab-dane");
  selectTab("tab-profile");
  if (focus === "title") $<HTMLInputElement>("#title").focus();
  else $<HTMLElement>("select", $<HTMLElement>("#layers")).focus();
}

function bindCards(): void {
  bindTabs("#cards", (tab) => {
    // Entering "Obliczenia" refreshes the normative values, which may change the project.
    if (tab === "tab-obliczenia") {
      showCalculationPage();
      changed("input");
    }
    if (tab === "tab-dane") showLayers();
  });
}

// The browser compiles the module's code at its first use: while the page waits for the user,
// an example goes once through the way of a first result, so that the user's own first result
// finds that code ready.
function warmUpWhenIdle(): void {
  const warm = (): void => app.tv.warmUp(EXAMPLES["grupa-cfa-torf.pal"]);
  if (typeof requestIdleCallback === "function") requestIdleCallback(warm, { timeout: 2000 });
  else setTimeout(warm, 0);
}

async function start(): Promise<void> {
  bindMessages();
  // The module compiles while the page reads the browser's storage, whose first use takes time.
  const module = Tervana.load();
  const settings = storedSettings();
  startDrafts(showDraftProblem);
  try {
    app.tv = await module;
  } catch {
    // The commands stay hidden: without the module none of them could work.
    document.body.classList.add("failed");
    showError(MODULE_MISSING);
    return;
  }
  loadSettings(settings);
  readProject();
  setDocumentHooks({ postPending, showProject });
  setCalculationHooks({ postPendingLayer: postPendingCell });
  bindFields();
  bindLayerGrid();
  bindNormativeGrid();
  bindDocuments();
  bindCalculation();
  bindResults();
  bindTextFile();
  bindSheet();
  bindReport();
  bindWindows();
  bindWorkbooks();
  bindFirmDrawings();
  bindVariants();
  bindSettings();
  bindEc7();
  bindUserPile();
  bindPictures();
  bindCards();
  bindEditCommands({ postPending });
  bindInView();
  bindHelp();
  $<HTMLElement>("#program").textContent = app.tv.document().program;
  showFields();
  resetLayers();
  showCrossSection();
  showResults();
  document.body.classList.add("ready");
  warmUpWhenIdle();
  await offerDraftsOnce();
}

void start();

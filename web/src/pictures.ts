// The pictures beside the cards, as the desktop's right-hand pages: "Podłoże gruntowe" (the
// cross-section of the layers as they are) and the two capacity-growth charts of the current
// length with their readouts.
import { $ } from "./dom";
import { ResultsView } from "./module";
import { app, onChange } from "./state";
import { bindTabs, selectTab } from "./tabs";

export function showCrossSection(): void {
  $<HTMLElement>("#picture-profile").innerHTML = app.tv.crossSection();
}

export function showCharts(r: ResultsView): void {
  $<HTMLElement>("#picture-compression").innerHTML = r.compression ?? "";
  $<HTMLElement>("#picture-tension").innerHTML = r.tension ?? "";
  $<HTMLElement>("#figure-compression").classList.toggle("empty", !r.compression);
  $<HTMLElement>("#figure-tension").classList.toggle("empty", !r.tension);
  const row = r.rows?.[r.current ?? -1];
  $<HTMLElement>("#readout-compression").textContent = row
    ? `Lc=${row.Lc} m  Np=${row.Np}  Ns=${row.Ns}  Tn=${row.Tn}  Nt=${row.Nt}` + (r.group ? `  Ntgr=${row.Ntgr}` : "")
    : "";
  $<HTMLElement>("#readout-tension").textContent = row
    ? `Lc=${row.Lc} m  Nw=${row.Nw}` + (r.group ? `  Nwgr=${row.Nwgr}` : "")
    : "";
}

export function bindPictures(): void {
  bindTabs("#picture-tabs");
  onChange((kind) => {
    if (kind !== "input" && kind !== "results") {
      showCrossSection();
      // Editing the layers shows their cross-section, as on the desktop.
      if (kind === "layers") selectTab("tab-profile");
    }
  });
}

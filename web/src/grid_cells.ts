// A table of cells that is one Tab stop, with the desktop grid's keys inside: the arrows move
// between cells (ArrowDown below the last row may add one), Home and End go to the first and
// last column (with Ctrl: the first and last row), Enter posts the cell and Esc takes back
// what was typed. The current row carries aria-selected.
export interface Position {
  row: number;
  column: number;
}

export interface GridRules {
  rows(): number;
  columns: number;
  // The element of a cell that takes the focus: its input or list, or the cell itself.
  element(at: Position): HTMLElement | null;
  // Posts what was typed into the cell; false when it was refused (the focus stays).
  post(at: Position): boolean;
  // Takes back what was typed into the cell.
  revert(at: Position): void;
  // Left or right arrow: the cell it moves to (by default the next column in the row).
  sideways?(at: Position, left: boolean): Position;
  // ArrowDown on the last row: true when a row was added below.
  below?(at: Position): boolean;
  // ArrowUp from `from`, before the move: the row count may shrink (an untouched new row).
  leaving?(from: Position, to: Position): void;
  // The current cell changed.
  moved?(at: Position): void;
}

export class CellGrid {
  current: Position = { row: 0, column: 0 };

  constructor(
    private readonly table: HTMLTableElement,
    private readonly rules: GridRules,
  ) {
    table.addEventListener("keydown", (e) => this.key(e));
    table.addEventListener("focusin", (e) => {
      const at = this.positionOf(e.target as HTMLElement);
      if (at && (at.row !== this.current.row || at.column !== this.current.column)) this.mark(at);
    });
  }

  // Marks `at` as the current cell (the one Tab stop of the table) without moving the focus.
  mark(at: Position): void {
    const rows = this.rules.rows();
    this.current = {
      row: Math.max(0, Math.min(at.row, rows - 1)),
      column: Math.max(0, Math.min(at.column, this.rules.columns - 1)),
    };
    for (let r = 0; r < rows; ++r) {
      for (let c = 0; c < this.rules.columns; ++c) {
        const element = this.rules.element({ row: r, column: c });
        if (element) element.tabIndex = r === this.current.row && c === this.current.column ? 0 : -1;
      }
      this.table.tBodies[0]?.rows[r]?.setAttribute("aria-selected", String(r === this.current.row));
    }
    this.rules.moved?.(this.current);
  }

  focus(at: Position = this.current): void {
    this.mark(at);
    this.rules.element(this.current)?.focus();
  }

  // Whether the focus is inside the table.
  holdsFocus(): boolean {
    return this.table.contains(document.activeElement);
  }

  private positionOf(target: HTMLElement): Position | null {
    const cell = target.closest<HTMLTableCellElement>("td");
    const row = cell?.parentElement as HTMLTableRowElement | null;
    if (!cell || !row || row.parentElement !== this.table.tBodies[0]) return null;
    return { row: row.sectionRowIndex, column: cell.cellIndex };
  }

  private go(to: Position, e: KeyboardEvent): void {
    e.preventDefault();
    if (!this.rules.post(this.current)) return;
    this.rules.leaving?.(this.current, to);
    this.focus(to);
  }

  private key(e: KeyboardEvent): void {
    const at = this.current;
    const last = this.rules.rows() - 1;
    switch (e.key) {
      case "ArrowLeft":
      case "ArrowRight": {
        if (e.altKey) return;
        const left = e.key === "ArrowLeft";
        const to = this.rules.sideways?.(at, left) ?? { row: at.row, column: at.column + (left ? -1 : 1) };
        return this.go(to, e);
      }
      case "ArrowUp":
        if (e.altKey) return;
        return this.go({ row: at.row - 1, column: at.column }, e);
      case "ArrowDown":
        if (e.altKey) return;
        if (at.row === last && this.rules.below) {
          e.preventDefault();
          if (this.rules.post(at) && this.rules.below(at)) this.focus({ row: at.row + 1, column: at.column });
          return;
        }
        return this.go({ row: at.row + 1, column: at.column }, e);
      case "Home":
        return this.go({ row: e.ctrlKey ? 0 : at.row, column: 0 }, e);
      case "End":
        return this.go({ row: e.ctrlKey ? last : at.row, column: this.rules.columns - 1 }, e);
      case "Enter":
        if ((e.target as HTMLElement).tagName === "SELECT") return;
        e.preventDefault();
        if (this.rules.post(at)) this.focus(at);
        return;
      case "Escape":
        if ((e.target as HTMLElement).tagName !== "INPUT") return;
        e.preventDefault();
        this.rules.revert(at);
        return;
      case "Tab":
        if (!this.rules.post(at)) e.preventDefault();
        return;
    }
  }
}

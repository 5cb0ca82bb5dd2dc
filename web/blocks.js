// Rows of grids and items of lists go in blocks of RowsPerBlock, each sized
// for the rows it holds, so that the browser can skip the blocks out of
// sight when it lays out and paints: a long walk fills the step table, and
// going through all its rows at every step would cost more than the step
// itself. A block's size is known without laying it out, as every row is as
// high as the next.
'use strict';

const Blocks = Object.freeze({
  RowsPerBlock: 16,

  // Puts `row` into block `index` of `blocks` (a block made where missing).
  append(holder, blocks, index, row, width, rowHeight) {
    let block = blocks[index];
    if (!block) {
      block = document.createElement('div');
      block.className = 'block';
      blocks.push(block);
      holder.appendChild(block);
    }
    block.appendChild(row);
    Blocks.fit(block, width, rowHeight);
  },

  // Sizes `block` for the rows it holds.
  fit(block, width, rowHeight) {
    block.style.containIntrinsicSize = `${width}px ${block.childElementCount * rowHeight}px`;
  },
});

// Runs the view page's own tree reader on a tree file and prints what the page would show, one
// line per item: "+name" entering a class, "-" leaving it, "title -> link" for a card.
// Usage: node view_page_check.js ViewDatum.html tree.xml
"use strict";
const fs = require("fs");
const vm = require("vm");

const page = new TextDecoder("gbk").decode(fs.readFileSync(process.argv[2]));
const script = /<script>([\s\S]*?)<\/script>/.exec(page)[1];
const sandbox = { module: { exports: {} }, TextDecoder };
vm.runInNewContext(script, sandbox);
const view = sandbox.module.exports;

const tree = view.parseTree(new TextDecoder("gbk").decode(fs.readFileSync(process.argv[3])));
const out = [];
(function walk(node) {
  for (const item of node.order) {
    if (item.branches) {
      out.push("+" + item.name);
      walk(item);
      out.push("-");
    } else {
      out.push(item.title + " -> " + view.cardHref(item.url) + (item.target ? " @" + item.target : ""));
    }
  }
})(tree);
out.push("cards " + view.countCards(tree));
process.stdout.write(out.join("\n") + "\n");

{ What fpc's folding of "x * 0", "x or true" and "x and false" drops and what it keeps:
  abs, div, unary minus go with the folded operand; odd and sqr are kept and computed, like a
  function call, so the last line stops with 201 where the cell is read. }
program constant_keeps_odd;
var a: array[1..3] of integer;
  i: integer;
begin
  i := 5;
  writeln(abs(a[i]) * 0, ' ', (a[i] div 2) * 0, ' ', -a[i] * 0);
  writeln((a[i] > 0) and (abs(a[i]) > 0) and false);
  writeln(odd(a[i]) or true);
end.

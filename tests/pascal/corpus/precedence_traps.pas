{ Where beginners misread precedence: not before =, unary minus before div, and before =. }
program precedence_traps;
var p, q: boolean;
  a, b: integer;
begin
  p := false; q := true;
  writeln(not p = q);
  writeln(not (p = q));
  a := 7; b := 2;
  writeln(-a div b, ' ', -(a div b), ' ', (-a) div b);
  writeln(-a mod b, ' ', (-a) mod b);
  writeln(a - b - 1, ' ', a div b div 2, ' ', a div b * b);
  writeln((a > b) = q, ' ', p or q and p);
  writeln(odd(a * 1000000000), ' ', odd(a * b));
end.

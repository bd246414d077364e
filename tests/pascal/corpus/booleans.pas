{ Boolean variables and operators with Pascal's precedence: not, then and, then or. }
program booleans;
var p, q, r: boolean;
  x: integer;
begin
  p := true; q := false;
  r := p and q or not q;
  writeln(p, ' ', q, ' ', r);
  writeln(not p or q, ' ', not (p or q));
  writeln(p and not q, ' ', (p or q) and q);
  x := 5;
  r := (x > 3) and (x < 10);
  writeln(r, ' ', (x = 5) = true, ' ', x <> 5);
  writeln(false < true, ' ', p = q, ' ', p <> q, ' ', q <= p);
  writeln(odd(x), ' ', odd(x + 1), ' ', odd(-3));
  if not odd(x) or (x > 4) and (x < 6) then writeln('yes') else writeln('no');
  writeln(true:6, false:7, '|');
  writeln(p:1, '|', q:3, '|');
end.

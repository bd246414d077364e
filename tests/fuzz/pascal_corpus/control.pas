program c1;
var a, b, i, k: integer; arr: array[0..9] of integer; f: boolean;
begin
  a := 0; b := 5;
  if (a <> 0) and (b div a > 1) then writeln('no') else writeln('short');
  if (a = 0) or (b div a > 1) then writeln('short2');
  f := not (a > b) and (b > a);
  writeln(f, ' ', not f);
  for i := 0 to 9 do arr[i] := i * i;
  k := 0;
  for i := 9 downto 0 do begin
    if odd(i) then continue;
    if i < 3 then break;
    inc(k, arr[i]);
    dec(k);
  end;
  writeln(k, ' ', i);
  case k of
    0: writeln('zero');
    1..50: writeln('small');
    51, 52, 53: writeln('fifty');
  else
    writeln('other'); writeln('!')
  end;
  case f of true: writeln('t'); false: writeln('f') end;
  writeln(abs(-5), sqr(7):4, ord(true), maxint:12);
  writeln(a xor b, ' ', 6 and 3, ' ', 6 or 3);
  writeln(-(-5), +3, - - 2);
  { comment (* nested? *) }
  (* another { } *)
  // line comment
  writeln('a':-3, 'b');
  writeln(arr[10 - a]);
end.
